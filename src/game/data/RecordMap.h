#pragma once

#include "game/data/Saved.h"

#include <map>

namespace Kel {

/// Saved records by their field "id", in ascending order. One that was never written reads as new, with its id.
template <class Data>
class RecordMap {
public:
    RecordMap() = default;
    explicit RecordMap(const std::vector<Data>& _records)
    {
        for (const Data& record : _records)
            m_records[record.id] = record;
    }

    bool Contains(int _id) const { return m_records.contains(_id); }
    Data Get(int _id) const { return Contains(_id) ? m_records.at(_id) : Data{.id = _id}; }
    /// Stores the record if it is new.
    Data& Edit(int _id) { return m_records.try_emplace(_id, Data{.id = _id}).first->second; }

    std::vector<Data> ToVector() const { return ValuesOf(m_records); }
    /// With a record for every id from 1 to _count, written or not.
    std::vector<Data> ToVector(int _count) const
    {
        RecordMap padded = *this;
        for (int id = 1; id <= _count; ++id)
            padded.Edit(id);
        return padded.ToVector();
    }

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    std::map<int, Data> m_records;
};

/// The saved records of what the game has, which _isKnown tells: a record of anything else, such as a row that a table
/// has lost, is dropped as it is read, for the screens trust what the systems hold and a save writes it back.
template <class Data>
std::vector<Data> KnownRecords(std::vector<Data> _records, const auto& _isKnown)
{
    std::erase_if(_records, [&](const Data& _record) { return !_isKnown(_record); });
    return _records;
}

/// Those of the rows that the table holds, by their ids.
template <class Table, class Data>
RecordMap<Data> KnownRecords(const std::vector<Data>& _records)
{
    return RecordMap<Data>(KnownRecords(_records, [](const Data& _record) { return Table::HasBook(_record.id); }));
}

} // namespace Kel
