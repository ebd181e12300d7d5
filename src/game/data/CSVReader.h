#pragma once

#include "engine/records/Fields.h"

#include <functional>

namespace Kel {

/// Reads comma-separated tables. Quotes protect commas and nothing else, and "\n" in a cell is a line break.
class CSVReader {
public:
    using ReadRow = std::function<void(const std::vector<Field>&)>;

    /// Calls back for each row after the header line. The callback hands the fields of a new record to ReadRow, which
    /// fills those that a column names. Errors, the callback's too, are thrown with their line and column.
    static void ForEachRow(std::string_view _data, int _headerIdx, const std::function<void(const ReadRow&)>& _onRow);

    template <Record T>
    static std::vector<T> MakeList(std::string_view _data, int _headerIdx)
    {
        std::vector<T> rows;
        ForEachRow(_data, _headerIdx, [&](const ReadRow& _read) { _read(rows.emplace_back().ListFields()); });
        return rows;
    }

    static std::vector<std::string_view> SplitLines(std::string_view _data);
    /// At each comma that an even number of quotes follows.
    static std::vector<std::string_view> SplitCells(std::string_view _line);
};

} // namespace Kel
