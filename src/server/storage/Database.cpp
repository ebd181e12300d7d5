#include "server/storage/Database.h"
#include "sqlite/SqliteFile.h"

// Debian builds SOCI with its Boost adapters, which only templates use and nothing here needs.
#include <soci/soci-platform.h>
#undef SOCI_HAVE_BOOST

#include <fcntl.h>
#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <unistd.h>
#include <unordered_map>

namespace Kel::Server {

namespace {

std::string NumberPlaceholders(std::string_view _sql)
{
    std::string sql;
    int count = 0;
    for (const char letter : _sql)
        sql += letter == '?' ? ":p" + std::to_string(++count) : std::string(1, letter);
    return sql;
}

/// SOCI reads its connection string as "name=value" pairs and, finding no "=", makes the whole of a URL a name with
/// an empty value. A name that libpq takes only where the URL names no application gives every URL its "=".
std::string ToConnectString(const std::string& _url)
{
    if (_url.find('=') != std::string::npos)
        return _url;
    const size_t query = _url.find('?');
    const std::string_view separator = query == std::string::npos ? "?" : query + 1 == _url.size() ? "" : "&";
    return _url + std::string(separator) + "fallback_application_name=kel-server";
}

/// The full text of an error quotes the statement's values, which must not reach a log.
[[noreturn]] void Rethrow(const soci::soci_error& _error, const std::string& _url)
{
    if (const auto* sqlite = dynamic_cast<const soci::sqlite3_soci_error*>(&_error)) {
        if (SqliteFile::IsDamage(sqlite->result()))
            throw DamagedDatabase(
                fmt::format("the database {} is damaged: {}", _url, sqlite_api::sqlite3_errstr(sqlite->result())));
        if ((sqlite->result() & 0xff) == SQLITE_READONLY)
            throw RefusedWrite(fmt::format("the database {} takes no writes", _url));
    }
    throw std::runtime_error(_error.get_error_message());
}

} // namespace

/// The session and its prepared statements.
class Database::Connection {
public:
    Connection(const std::string& _url, eDurability _durability, bool _isReadOnly)
    {
        if (IsPostgres(_url)) {
            m_session.open(*soci::factory_postgresql(), ToConnectString(_url));
            m_session << "SET client_min_messages = warning";
            m_session << "SET client_encoding = 'UTF8'";
            return;
        }

        if (_url.find('"') != std::string::npos)
            throw std::invalid_argument("the path of a database cannot hold a quotation mark");
        // SQLite gives its journal the rights of the file, so make that first, for the owner alone.
        if (_url != ":memory:" && ::access(_url.c_str(), F_OK) != 0)
            if (const int file = ::open(_url.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); file >= 0)
                ::close(file);
        m_session.open(*soci::factory_sqlite3(), "db=\"" + _url + "\" timeout=5");
        m_session << "PRAGMA journal_mode = WAL";
        m_session << (_durability == eDurability::power_loss ? "PRAGMA synchronous = FULL"
                                                             : "PRAGMA synchronous = NORMAL");
        if (_isReadOnly)
            m_session << "PRAGMA query_only = ON";
    }

    Outcome Run(const std::string& _sql, std::span<const Value> _arguments, size_t _columns)
    {
        // A statement is out of the cache while it runs, so one that failed is never used again.
        auto cached = m_statements.extract(_sql);
        std::unique_ptr<Statement> statement =
            cached ? std::move(cached.mapped()) : std::make_unique<Statement>(m_session, _sql, _arguments, _columns);
        Outcome outcome = statement->Run(_arguments);
        m_statements.emplace(_sql, std::move(statement));
        return outcome;
    }

private:
    class Statement {
    public:
        Statement(soci::session& _session, const std::string& _sql, std::span<const Value> _arguments, size_t _columns)
            : m_arguments(_arguments.begin(), _arguments.end()), m_cells(_columns), m_nulls(_columns),
              m_statement(_session)
        {
            for (Value& argument : m_arguments)
                std::visit([&](auto& _value) { m_statement.exchange(soci::use(_value)); }, argument);
            for (size_t column = 0; column < _columns; ++column)
                m_statement.exchange(soci::into(m_cells[column], m_nulls[column]));
            m_statement.alloc();
            m_statement.prepare(NumberPlaceholders(_sql));
            m_statement.define_and_bind();
        }

        Outcome Run(std::span<const Value> _arguments)
        {
            for (size_t index = 0; index < m_arguments.size(); ++index)
                std::visit([&]<class T>(T& _bound) { _bound = std::get<T>(_arguments[index]); }, m_arguments[index]);

            Outcome outcome;
            bool hasRow = m_statement.execute(true);
            if (m_cells.empty())
                outcome.changed = m_statement.get_affected_rows();
            for (; hasRow && !m_cells.empty(); hasRow = m_statement.fetch())
                for (size_t column = 0; column < m_cells.size(); ++column)
                    outcome.cells.push_back(m_nulls[column] == soci::i_null ? "" : std::move(m_cells[column]));
            return outcome;
        }

    private:
        std::vector<Value> m_arguments;
        std::vector<std::string> m_cells;
        std::vector<soci::indicator> m_nulls;
        soci::statement m_statement;
    };

    soci::session m_session;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_statements;
};

Database::Database(std::string _url, eDurability _durability) : m_url(std::move(_url)), m_durability(_durability)
{
    try {
        m_connection = std::make_unique<Connection>(m_url, _durability, m_isReadOnly);
    } catch (const soci::soci_error& error) {
        Rethrow(error, m_url);
    }
}

Database::~Database() = default;

bool Database::IsPostgres(std::string_view _url)
{
    return _url.starts_with("postgresql://") || _url.starts_with("postgres://");
}

Database::Outcome Database::Run(const std::string& _sql, std::span<const Value> _arguments, size_t _columns)
{
    try {
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_url, m_durability, m_isReadOnly);
        return m_connection->Run(_sql, _arguments, _columns);
    } catch (const soci::soci_error& error) {
        Rethrow(error, m_url);
    }
}

std::string Database::FindDamage(const std::string& _url, std::stop_token _stop)
{
    if (IsPostgres(_url) || _url == ":memory:")
        return {};
    const std::string damage = SqliteFile::FindDamage(_url, std::move(_stop));
    return damage.empty() ? damage : fmt::format("the database {} is damaged: {}", _url, damage);
}

void Database::RefuseWrites()
{
    if (IsPostgres())
        throw std::logic_error("only an SQLite file can be made to refuse writes");
    m_isReadOnly = true;
    Execute("PRAGMA query_only = ON");
}

void Database::Begin()
{
    // A read-only connection cannot take the write lock that an immediate transaction begins with.
    Execute(IsPostgres() || m_isReadOnly ? "BEGIN" : "BEGIN IMMEDIATE");
}

void Database::Abandon() noexcept
{
    try {
        Execute("ROLLBACK");
    } catch (const std::exception&) {
        // SQLite has rolled back by itself. A PostgreSQL connection is lost, and the next statement makes a new one.
        if (IsPostgres())
            m_connection.reset();
    }
}

} // namespace Kel::Server
