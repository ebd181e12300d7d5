/*
 * Keeps captured heroes by id over a table keyed by figure name. SetOpen turns a name into an id
 * and GetResName turns it back, which works because CheckBook insists that ids are row positions.
 */
#include "game/dungeons/mines/HeroSlave.h"

namespace Kel {

KEL_TABLE(HeroSlave)
KEL_SAVED(HeroSlave)

void HeroSlave::CheckBook(const Book& _book)
{
    TableInfo::Expect(GetResName(_book.id) == _book.res_name, "the id to be the row's position");
}

std::vector<HeroSlave::Data> HeroSlave::ToRecord()
{
    // The copy into a std::map sorts the records by id, so the order of capture is not saved.
    return ValuesOf(std::map(GetState().begin(), GetState().end()));
}

void HeroSlave::FromRecord(const std::vector<Data>& _records)
{
    GetState().clear();
    // A hero that the table has lost could not be shown among the workers.
    for (const Data& record : _records)
        if (record.id >= 1 && record.id <= MAX_BOOK_CNT())
            Set(record.id, record);
}

const std::string& HeroSlave::GetResName(int _id)
{
    if (_id < 1 || _id > MAX_BOOK_CNT())
        throw std::out_of_range("no such captured hero");
    // Ids start at 1, so id 1 is the row at offset 0.
    return (GetBooks().begin() + _id - 1)->first;
}

HeroSlave::Data HeroSlave::Get(int _id)
{
    return {_id, GetState().Get(_id).is_open};
}

void HeroSlave::Set(int _id, const Data& _data)
{
    GetState()[_id] = _data;
}

void HeroSlave::SetOpen(const std::string& _name)
{
    const int id = GetBook(_name).id;
    Set(id, {id, true});
}

std::vector<int> HeroSlave::GetOpenList()
{
    std::vector<int> ids;
    for (const auto& [id, record] : GetState())
        ids.push_back(id);
    return ids;
}

} // namespace Kel
