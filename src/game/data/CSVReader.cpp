/*
 * Turns comma-separated text into field values, row by row. ForEachRow cuts the text into lines,
 * takes one as the header, and for each non-empty line below it hands the callback a function that
 * looks fields up by header name and parses their cells. Lines and cells are views into the
 * caller's text; a cell is copied only when it is cleaned for parsing.
 */
#include "game/data/CSVReader.h"

#include "engine/records/Format.h"

namespace Kel {

namespace {

std::string CleanCell(std::string_view _cell)
{
    _cell.remove_prefix(std::min(_cell.find_first_not_of('"'), _cell.size()));
    // A cell of nothing but quotes is already empty here: the search gives npos, and npos + 1
    // wraps to 0.
    _cell = _cell.substr(0, _cell.find_last_not_of('"') + 1);
    // The written "\n" has to become a line break before the other backslashes go, or only its n
    // would be left.
    return std::string(Trim(ReplaceAll(ReplaceAll(_cell, "\\n", "\n"), "\\", "")));
}

void CheckHeader(const std::vector<std::string_view>& _header)
{
    std::set<std::string_view> names;
    for (const std::string_view cell : _header)
        if (const std::string_view name = Trim(cell); !name.empty() && !names.insert(name).second)
            throw std::invalid_argument(Format("the column {0} stands twice", name));
}

void FillFields(const std::vector<std::string_view>& _header, std::string_view _line, const std::vector<Field>& _fields)
{
    const std::vector<std::string_view> cells = CSVReader::SplitCells(_line);
    for (const Field& field : _fields) {
        const size_t column = std::find(_header.begin(), _header.end(), field.name) - _header.begin();
        // A field without a column gets the header's size as its index, and a short row has fewer
        // cells. Both give an empty text, which leaves the field at the value it had.
        const std::string text = column < std::min(_header.size(), cells.size()) ? CleanCell(cells[column]) : "";
        try {
            if (!text.empty())
                field.codec->fromText(field.value, text);
        } catch (const std::exception& error) {
            throw std::invalid_argument(Format("column {0}: {1}", field.name, error.what()));
        }
    }
}

} // namespace

void CSVReader::ForEachRow(std::string_view _data, int _headerIdx, const std::function<void(const ReadRow&)>& _onRow)
{
    const std::vector<std::string_view> lines = SplitLines(_data);
    if (lines.size() < 2)
        return;

    // Declared outside the try so that the catch can name the line. It counts from 0, the message
    // from 1.
    size_t line = _headerIdx;
    try {
        const std::vector<std::string_view> header = SplitCells(lines.at(line));
        CheckHeader(header);
        // The function given to the callback refers to the header and the current line, so it must
        // not be kept after the callback returns.
        while (++line < lines.size())
            if (!lines[line].empty())
                _onRow([&](const std::vector<Field>& _fields) { FillFields(header, lines[line], _fields); });
    } catch (const std::exception& error) {
        throw std::invalid_argument(Format("line {0}: {1}", line + 1, error.what()));
    }
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view _data)
{
    std::vector<std::string_view> lines;
    for (size_t end = 0; (end = _data.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(_data.substr(0, end));
        _data.remove_prefix(end);
        // A mixed pair is one break, while "\n\n" is two with an empty line between them.
        _data.remove_prefix(_data.starts_with("\r\n") || _data.starts_with("\n\r") ? 2 : 1);
    }
    lines.push_back(_data);
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view _line)
{
    std::vector<std::string_view> cells;
    auto quotesAhead = std::count(_line.begin(), _line.end(), '"');
    size_t start = 0;
    for (size_t i = 0; i < _line.size(); ++i) {
        quotesAhead -= _line[i] == '"';
        // In a,"b,c",d the three commas have 2, 1 and 0 quotes after them, so the middle one stays
        // inside its cell.
        if (_line[i] == ',' && quotesAhead % 2 == 0) {
            cells.push_back(_line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(_line.substr(start));
    return cells;
}

} // namespace Kel
