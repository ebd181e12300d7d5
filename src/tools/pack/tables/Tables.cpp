/*
 * Turns the source texts and tables into the data files that the game loads. Texts from all files
 * are merged by id into one table, while each known table is expanded and has its columns checked
 * by itself before the tables are checked together. Both ways lead through Ship, which writes the
 * files and hands the text to DataMgr. Faults in a text row or a single table are logged and the
 * loop goes on, so one run can report several.
 */
#include "engine/core/Log.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/DataMgr.h"
#include "game/data/Table.h"
#include "tools/pack/Packer.h"
#include "tools/pack/tables/Recipe.h"
#include "tools/tables/Checks.h"

namespace Kel::Pack {

namespace {

/// Writes the envelope that the game reads, beside a plain copy for people. The copy also tells what is up to date.
void Ship(const Folders& _folders, const std::string& _fileName, const std::string& _text)
{
    const std::string key = Util::Md5Sum(_fileName);
    const fs::path plain = _folders.output / ".plain" / _fileName;
    const fs::path shipped = _folders.output / "Data" / key;
    // If either file is missing or the text differs, both are written, the plain copy last. An
    // interrupted first write therefore does not pass for a finished one.
    if (!fs::exists(shipped) || !fs::exists(plain) || ReadFile(plain) != _text) {
        WriteFile(shipped, DataMgr::Encrypt(DataMgr::ENCRYPT_SALT, key, _text));
        WriteFile(plain, _text);
    }
    // Also done when the files were up to date, so that DataMgr gets the text of this run in any
    // case.
    DataMgr::ReplaceFile(_fileName, _text);
}

/// The placeholders of a text, sorted.
std::set<std::string_view> FindPlaceholders(std::string_view _text)
{
    // Each entry runs from the opening brace up to the closing one, without it: "{0} of {1}" gives
    // "{0" and "{1". Repeats and order do not count. The views point into the text, which must
    // outlive them.
    std::set<std::string_view> found;
    for (size_t open = _text.find('{'); open != std::string_view::npos; open = _text.find('{', open + 1))
        found.insert(_text.substr(open, _text.find('}', open) - open));
    return found;
}

// The cells follow the order of Localize's languages, whatever the order in the source. The place
// is kept to name the first definition when an id appears twice.
struct TextRow {
    std::array<std::string, Localize::ARR_LANGUAGE.size()> cells;
    std::string place;
};

TextRow ReadTextRow(const std::vector<std::string_view>& _header, const std::vector<std::string_view>& _cells)
{
    // Keeps the loop within the header. A row with too few cells passes here but leaves a language
    // empty, which is refused below.
    TableInfo::Expect(_cells.size() <= _header.size(), "no more cells than columns; quote a text with a comma");
    const auto& languages = Localize::ARR_LANGUAGE_HEADER;
    TextRow row;
    for (size_t column = 1; column < _cells.size(); ++column) {
        const auto language = std::find(languages.begin(), languages.end(), _header[column]);
        TableInfo::Expect(language != languages.end(), Format("a language, not the column \"{0}\"", _header[column]));
        // Quotation marks are dropped here; PackTexts puts new ones around texts with a comma.
        row.cells[language - languages.begin()] = ReplaceAll(_cells[column], "\"", "");
    }

    const std::string& english = row.cells[Localize::GetLanguageIdx(eLanguage::English)];
    for (const std::string& cell : row.cells) {
        TableInfo::Expect(!cell.empty(), "a text in every language");
        TableInfo::Expect(FindPlaceholders(cell) == FindPlaceholders(english),
                          "the same placeholders in every language");
    }
    return row;
}

void ReadTexts(const fs::path& _file, std::map<int, TextRow>& _texts)
{
    const std::string source = ReadFile(_file);
    const std::vector<std::string_view> lines = CSVReader::SplitLines(source);
    const std::vector<std::string_view> header = CSVReader::SplitCells(lines.front());
    for (size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty() || lines[line].starts_with('#'))
            continue;
        const std::string place = Format("{0}:{1}", _file.string(), line + 1);
        try {
            const std::vector<std::string_view> cells = CSVReader::SplitCells(lines[line]);
            // The row is read before it is inserted, so a faulty one leaves no entry. For a known
            // id, emplace keeps the first row, and its place is still intact for the message.
            const auto [entry, isNew] = _texts.emplace(ParseInt(cells.front()), ReadTextRow(header, cells));
            TableInfo::Expect(isNew, Format("a new id, but {0} is defined at {1}", entry->first, entry->second.place));
            entry->second.place = place;
        } catch (const std::exception& error) {
            Log::Error(Format("{0}: {1}", place, error.what()));
        }
    }
}

} // namespace

void PackTexts(const Folders& _folders)
{
    std::map<int, TextRow> texts;
    for (const fs::path& file : ListFiles(_folders.source / "texts", ".csv"))
        ReadTexts(file, texts);

    std::string joined = "All texts, joined by the packer\nkey";
    for (const std::string_view language : Localize::ARR_LANGUAGE_HEADER)
        joined += Format(",{0}", language);
    // The map sorts by id, so rows come out in that order whichever file they were in.
    for (const auto& [id, row] : texts) {
        joined += Format("\n{0}", id);
        for (const std::string& cell : row.cells)
            joined += cell.find(',') == std::string::npos ? "," + cell : ",\"" + cell + '"';
    }
    Ship(_folders, std::string(Localize::FILE_NAME), joined + '\n');
}

void PackTables(const Folders& _folders)
{
    // All are shipped before any is checked, since the checks look across tables.
    std::vector<const TableInfo*> shipped;
    TableTexts texts;
    std::set<fs::path> read;
    for (const TableInfo& table : TableInfo::All()) {
        // Noted before reading, so that a table that fails is not also reported as one without a
        // class.
        const fs::path file = *read.insert(_folders.source / "tables" / table.fileName).first;
        try {
            const std::string text = ExpandRecipe(ReadFile(file));
            CheckColumns(table, text);
            Ship(_folders, std::string(table.fileName), text);
            // Reached only if everything above succeeded, so the checks across tables see no table
            // that failed.
            shipped.push_back(&table);
            texts.emplace(table.fileName, text);
        } catch (const std::exception& error) {
            Log::Error(Format("{0}: {1}", file.string(), error.what()));
        }
    }

    CheckTables(shipped, texts);
    for (const fs::path& file : ListFiles(_folders.source / "tables", ".csv"))
        if (!read.contains(file))
            Log::Warning(Format("{0}: no class reads this table", file.string()));
}

} // namespace Kel::Pack
