#pragma once

#include "game/data/Table.h"

namespace Kel {

/// The size class of each monster figure.
class Monster : public Table<Monster> {
public:
    static constexpr std::string_view FILE_NAME = "Monster.csv";

    struct Book {
        /// A piece of a figure's name.
        std::string res_name;
        int size = 0;
        KEL_FIELDS(res_name, size)
    };
    using Books = OrderedMap<std::string, Book>;
    static void AddBook(Books& _books, const Book& _book);

    /// An empty row for a name without one.
    static const Book& GetBook(const std::string& _name) { return GetBooks().Get(_name); }
    /// In file order, from 0.
    static const Book& GetBook(int _idx);
    /// Of the first row whose name occurs in the given one; else 1.
    static int GetSize(std::string_view _name);
};

} // namespace Kel
