/*
 * Looks up texts by id in a single book that holds one language at a time. The first lookup fills
 * it from the chart of NetworkMgr, or from the file if that yields nothing. The book and the
 * change event share one state; Refresh swaps the language and then informs the Text objects and
 * the listeners.
 */
#include "game/core/Localize.h"

#include "engine/core/FirstUse.h"
#include "engine/ui/Text.h"
#include "game/data/CSVReader.h"
#include "game/data/DataMgr.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

namespace {

constexpr size_t HEADER_LINES = 2;

struct State {
    Localize::Books m_Books;
    Event<> m_Changed;
};
Lazy<State> state;

// Registers the lookup during static initialisation, through the comma operator; the constant
// itself only carries the call.
const bool IS_TRANSLATOR = (Text::SetTranslator([](int _id) { return Localize::Get(_id); }), true);

std::string Clean(std::string_view _text)
{
    // Turns a written backslash and n into a line break. Trimming comes last, so spaces inside the
    // quotes go as well.
    return std::string(Trim(ReplaceAll(ReplaceAll(_text, "\\n", "\n"), "\"", "")));
}

/// Of two texts with one id the first wins, and one that the language lacks is the English one.
template <class ReadCell>
void AddText(Localize::Books& _books, int _id, eLanguage _language, ReadCell _read)
{
    const std::string text = Clean(_read(Localize::GetLanguageIdx(_language)));
    _books.emplace(_id, text.empty() ? Clean(_read(Localize::GetLanguageIdx(eLanguage::English))) : text);
}

void ReadChart(Localize::Books& _books, eLanguage _language, const Json& _rows)
{
    // A row whose key is missing, no number or below 1 is skipped.
    for (const Json& row : _rows.Items())
        if (const int id = TryParseInt(row["key"]["S"].AsText()).value_or(0); id >= 1)
            AddText(_books, id, _language,
                    [&](int _index) { return row[Localize::ARR_LANGUAGE_HEADER[_index]]["S"].AsText(); });
}

void ReadFile(Localize::Books& _books, eLanguage _language)
{
    // The lines and cells are views into this string, so it has to live until the loop ends.
    const std::string file = DataMgr::LoadFile(Localize::FILE_NAME);
    const std::vector<std::string_view> lines = Split(file, "\n");
    for (size_t line = HEADER_LINES; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = CSVReader::SplitCells(lines[line]);
        // The first cell is the id, so language 0 is in cell 1. A row that is too short gives an
        // empty text, which AddText replaces with the English one.
        if (const std::optional<int> id = TryParseInt(cells.front()))
            AddText(_books, *id, _language,
                    [&](int _index) { return _index + 1 < std::ssize(cells) ? cells[_index + 1] : ""; });
    }
}

} // namespace

std::string Localize::Get(int _id)
{
    const Books& books = GetBooks(User::systemLanguage());
    if (const auto text = books.find(_id); text != books.end())
        return text->second;
    if (IsStrict && _id > 0)
        Log::Error(Format("There is no text {0}", _id));
    return {};
}

bool Localize::Has(int _id)
{
    return GetBooks(User::systemLanguage()).contains(_id);
}

const Localize::Books& Localize::GetBooks(eLanguage _language)
{
    // _language counts only while the book is empty; a filled book is returned whatever its
    // language.
    Books& books = state.Get().m_Books;
    if (books.empty())
        ReadChart(books, _language, NetworkMgr::GetChartJsonData(eNetChartType::Localize));
    if (books.empty())
        ReadFile(books, _language);
    return books;
}

void Localize::ClearBook()
{
    // Drops the listeners of Changed along with the texts, unlike Refresh.
    state.Get() = {};
}

void Localize::Refresh(eLanguage _language)
{
    state.Get().m_Books.clear();
    // Has to fill the book before RefreshAll: a Get on an empty book would load
    // User::systemLanguage instead of _language.
    GetBooks(_language);
    Text::RefreshAll();
    Changed().Raise();
}

Event<>& Localize::Changed()
{
    return state.Get().m_Changed;
}

} // namespace Kel
