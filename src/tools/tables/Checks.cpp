/*
 * Checks tables in two stages: CheckTables runs each table's own check, then looks for broken
 * references between the texts of all of them. An exception from one table becomes a logged error,
 * so the tables after it are still checked. The result rests on the error count of Log, taken
 * before and after. CheckColumns logs nothing and throws at the first fault it meets.
 */
#include "tools/tables/Checks.h"

#include "engine/core/Log.h"
#include "engine/records/Format.h"
#include "game/data/CSVReader.h"

namespace Kel::Pack {

void CheckColumns(const TableInfo& _table, std::string_view _text)
{
    const std::vector<std::string_view> lines = CSVReader::SplitLines(_text);
    TableInfo::Expect(lines.size() > 2, "a comment, a header and rows");
    const std::vector<std::string_view> known = _table.listColumns();
    const std::vector<std::string_view> header = CSVReader::SplitCells(lines[1]);
    for (const std::string_view column : header)
        if (std::find(known.begin(), known.end(), column) == known.end())
            throw std::invalid_argument(Format("line 2: the game reads no column \"{0}\"", column));
    // Rows with fewer cells than the header pass.
    for (size_t line = 2; line < lines.size(); ++line)
        if (CSVReader::SplitCells(lines[line]).size() > header.size())
            throw std::invalid_argument(Format("line {0}: more cells than columns; quote a list", line + 1));
}

bool CheckTables(const std::vector<const TableInfo*>& _tables, const TableTexts& _texts)
{
    const int errorsBefore = Log::ErrorCount();
    for (const TableInfo* table : _tables) {
        const int errorsBeforeTable = Log::ErrorCount();
        try {
            table->check();
        } catch (const std::exception& error) {
            // A check that logged its own errors before it threw is not reported a second time.
            if (Log::ErrorCount() == errorsBeforeTable)
                Log::Error(Format("{0}: {1}", table->fileName, error.what()));
        }
    }
    for (const std::string& fault : FindBrokenReferences(_texts))
        Log::Error(fault);
    return Log::ErrorCount() == errorsBefore;
}

} // namespace Kel::Pack
