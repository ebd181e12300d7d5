#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace Kel::Server {

/// What a commit survives. Both survive the death of the process.
enum class eDurability { power_loss, crash };

/// An SQLite file whose content is damaged, as a file cut short or a bad block leaves it. What failed on it changed
/// nothing.
struct DamagedDatabase : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A write to a database that takes none any more (see Database::RefuseWrites). It changed nothing.
struct RefusedWrite : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One connection, for one thread, to SQLite or PostgreSQL. Values reach a statement only through its "?" marks, and
/// every failure throws: a damage that SQLite finds as a DamagedDatabase.
class Database {
public:
    /// "postgresql://...", or the path of an SQLite file, or ":memory:".
    explicit Database(std::string _url, eDurability _durability = eDurability::power_loss);
    ~Database();

    static bool IsPostgres(std::string_view _url);
    bool IsPostgres() const { return IsPostgres(m_url); }

    /// "the database FILE is damaged: ..." when an SQLite file does not read whole, or empty. Reads all of it, at
    /// about a millisecond a megabyte; a stop asked for gives up at once. PostgreSQL keeps no file of ours.
    static std::string FindDamage(const std::string& _url, std::stop_token _stop = {});
    /// From now on every statement that would write throws a RefusedWrite, and what only reads runs as before. Only
    /// an SQLite file is ever found damaged, and only it takes this.
    void RefuseWrites();

    /// Returns the number of rows changed.
    template <class... Args>
    int64_t Execute(const std::string& _sql, const Args&... _arguments)
    {
        const std::vector<Value> arguments{ToValue(_arguments)...};
        return Run(_sql, arguments, 0).changed;
    }

    /// Each column is a std::string or an int64_t. Null reads as empty or 0.
    template <class... Columns, class... Args>
    std::vector<std::tuple<Columns...>> Select(const std::string& _sql, const Args&... _arguments)
    {
        const std::vector<Value> arguments{ToValue(_arguments)...};
        Outcome outcome = Run(_sql, arguments, sizeof...(Columns));
        std::vector<std::tuple<Columns...>> rows;
        for (auto cell = outcome.cells.begin(); cell != outcome.cells.end();)
            rows.push_back(std::tuple<Columns...>{FromCell<Columns>(*cell++)...});
        return rows;
    }

    template <class... Columns, class... Args>
    std::optional<std::tuple<Columns...>> SelectRow(const std::string& _sql, const Args&... _arguments)
    {
        auto rows = Select<Columns...>(_sql, _arguments...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <class Column, class... Args>
    std::optional<Column> SelectValue(const std::string& _sql, const Args&... _arguments)
    {
        auto row = SelectRow<Column>(_sql, _arguments...);
        return row ? std::optional(std::move(std::get<0>(*row))) : std::nullopt;
    }

    /// Ends a SELECT so that it holds its row of that table until the commit. SQLite has one writer at a time anyway.
    std::string Lock(const std::string& _table) const { return IsPostgres() ? " FOR UPDATE OF " + _table : ""; }
    /// The bytes of a text column, which SQLite's length() counts in letters.
    std::string ByteLength(const std::string& _column) const
    {
        return IsPostgres() ? "octet_length(" + _column + ")" : "length(CAST(" + _column + " AS BLOB))";
    }

    /// Commits what the work did, or nothing if it throws.
    template <class Work>
    void Transact(Work _work)
    {
        try {
            Begin();
            _work();
            Execute("COMMIT");
        } catch (...) {
            Abandon();
            throw;
        }
    }

private:
    using Value = std::variant<long long, double, std::string>;
    struct Outcome {
        std::vector<std::string> cells;
        int64_t changed = 0;
    };
    class Connection;

    static Value ToValue(std::integral auto _number) { return static_cast<long long>(_number); }
    static Value ToValue(double _number) { return _number; }
    static Value ToValue(std::string_view _text) { return std::string(_text); }

    template <class Column>
    static Column FromCell(std::string& _cell)
    {
        if constexpr (std::is_same_v<Column, std::string>)
            return std::move(_cell);
        else
            return _cell.empty() ? 0 : std::stoll(_cell);
    }

    Outcome Run(const std::string& _sql, std::span<const Value> _arguments, size_t _columns);
    void Begin();
    void Abandon() noexcept;

    std::string m_url;
    eDurability m_durability;
    bool m_isReadOnly = false;
    std::unique_ptr<Connection> m_connection;
};

} // namespace Kel::Server
