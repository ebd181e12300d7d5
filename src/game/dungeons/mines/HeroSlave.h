#pragma once

#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// The heroes that can be captured, by the name of their figure, and those that have been.
class HeroSlave : public Table<HeroSlave>, public Saved<HeroSlave> {
public:
    static constexpr std::string_view FILE_NAME = "HeroSlave.csv";
    static constexpr std::string_view DB_TABLE_NAME = "HeroSlave";

    struct Book {
        int id = 0;
        std::string res_name;
        int name_id = 0;
        int desc_id = 0;
        int mine_type = 0;
        KEL_FIELDS(id, res_name, name_id, desc_id, mine_type)
    };
    using Books = OrderedMap<std::string, Book>;
    static void AddBook(Books& _books, const Book& _book) { _books.Add(_book.res_name, _book); }
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        KEL_FIELDS(id, is_open)
    };
    using State = OrderedMap<int, Data>;
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static bool IsExist(const std::string& _name) { return GetBooks().Contains(_name); }
    /// Throws for an id without a row.
    static const std::string& GetResName(int _id);

    static Data Get(int _id);
    static void Set(int _id, const Data& _data);
    static bool IsOpen(const std::string& _name) { return Get(GetBook(_name).id).is_open; }
    /// Captures the hero. The caller saves.
    static void SetOpen(const std::string& _name);
    /// Those of the save by id, then later captures in their order.
    static std::vector<int> GetOpenList();
};

} // namespace Kel
