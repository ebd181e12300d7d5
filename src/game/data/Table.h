#pragma once

#include "engine/core/FirstUse.h"
#include "engine/records/OrderedMap.h"
#include "game/data/CSVReader.h"

#include <algorithm>

namespace Kel {

/// Reads a table's file row by row. A failure is logged with file, line and column, and thrown on.
void ReadTableFile(std::string_view _fileName, const std::function<void(const CSVReader::ReadRow&)>& _onRow);

/// The base of the table classes. T declares FILE_NAME and the row record Book, says KEL_TABLE(T) in its source file,
/// and may add, all public and static:
///
///     void Derive(Book&)                    fills the fields that no column names
///     using Books = OrderedMap<Key, Book>;  another container than the list in file order, keyed by the field id
///     void AddBook(Books&, Book)            unless it is keyed otherwise
///     void CheckBook(const Book&)           for the packer: throws for a row that refers to something missing
template <class T>
class Table {
public:
    /// Reads the file while there are no rows.
    static const auto& GetBooks()
    {
        auto& books = Storage();
        if (books.empty())
            Read(books);
        return books;
    }

    static void ClearBook() { Storage().clear(); }
    static int MAX_BOOK_CNT() { return static_cast<int>(GetBooks().size()); }

    /// Whether the table holds a row of that id.
    static bool HasBook(const auto& _id)
    {
        if constexpr (requires { GetBooks().Contains(_id); })
            return GetBooks().Contains(_id);
        else
            return std::ranges::any_of(GetBooks(), [&](const auto& _book) { return _book.id == _id; });
    }

    /// Of a list, by position from 1; of a map, by key. Throws for a row that is not there.
    static const auto& GetBook(const auto& _key)
    {
        if constexpr (HasOwnContainer())
            return GetBooks().At(_key);
        else
            return GetBooks().at(_key - 1);
    }

protected:
    /// For the lists whose GetBook forgives an id out of range.
    static const auto& GetNearestBook(int _id) { return GetBooks().at(std::max(std::min(_id, MAX_BOOK_CNT()), 1) - 1); }
    static const auto& GetBookOrEmpty(int _id)
    {
        static const typename T::Book EMPTY{};
        return _id >= 1 && _id <= MAX_BOOK_CNT() ? GetBooks()[_id - 1] : EMPTY;
    }

private:
    static constexpr bool HasOwnContainer()
    {
        return requires
        {
            typename T::Books;
        };
    }

    static auto& Storage()
    {
        if constexpr (HasOwnContainer()) {
            static Lazy<typename T::Books> m_Books;
            return m_Books.Get();
        } else {
            static Lazy<std::vector<typename T::Book>> m_Books;
            return m_Books.Get();
        }
    }

    /// A row that cannot be read leaves none. A key that stands twice leaves the rows before it, which are then the
    /// table, so that it is not read again at every access.
    template <class Books>
    static void Read(Books& _books)
    {
        Books read;
        bool isAdding = false;
        try {
            ReadTableFile(T::FILE_NAME, [&](const CSVReader::ReadRow& _fill) {
                typename T::Book book{};
                _fill(book.ListFields());
                if constexpr (requires { T::Derive(book); })
                    T::Derive(book);
                isAdding = true;
                if constexpr (!HasOwnContainer())
                    read.push_back(std::move(book));
                else if constexpr (requires { T::AddBook(read, book); })
                    T::AddBook(read, std::move(book));
                else {
                    const auto id = book.id;
                    read.Add(id, std::move(book));
                }
                isAdding = false;
            });
        } catch (...) {
            if (isAdding)
                _books = std::move(read);
            throw;
        }
        _books = std::move(read);
    }
};

/// What the packer knows of a table class.
struct TableInfo {
    std::string_view fileName;
    std::vector<std::string_view> (*listColumns)();
    /// Reads the table as the game does, then checks each row. Throws at the first fault.
    void (*check)();

    static std::vector<TableInfo>& All();

    template <class T>
    static bool Register()
    {
        All().push_back({T::FILE_NAME, &ListColumns<typename T::Book>, &Check<T>});
        return true;
    }

    // For CheckBook.
    static void Expect(bool _isTrue, std::string_view _expectation);
    static void ExpectText(int _id);
    static void ExpectSprite(std::string_view _name);

private:
    template <class Book>
    static std::vector<std::string_view> ListColumns()
    {
        Book book{};
        std::vector<std::string_view> names;
        for (const Field& field : book.ListFields())
            names.push_back(field.name);
        return names;
    }

    template <class T>
    static void Check()
    {
        Expect(!T::GetBooks().empty(), "at least one row");
        ReadTableFile(T::FILE_NAME, [](const CSVReader::ReadRow& _fill) {
            typename T::Book book{};
            _fill(book.ListFields());
            if constexpr (requires { T::Derive(book); })
                T::Derive(book);
            if constexpr (requires { T::CheckBook(book); })
                T::CheckBook(book);
        });
    }
};

} // namespace Kel

#define KEL_TABLE(Class) static const bool IS_TABLE_##Class = TableInfo::Register<Class>();
