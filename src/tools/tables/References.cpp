/*
 * Finds cells that name something which is not there. FindBrokenReferences gives the texts to a
 * Checker, which splits each into a Sheet and then goes through the columns. REFERENCES tells by
 * column name what the cells name, and each piece of a cell is looked up among the values of the
 * target's column or handed to a predicate. Faults are gathered as strings and the pass goes on
 * after each one. The cells and key sets are views into the caller's texts, which must outlive the
 * Checker.
 */
#include "tools/tables/References.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/data/CSVReader.h"
#include "game/data/Kinds.h"
#include "game/summon/store/Shop.h"

#include <set>

namespace Kel::Pack {

namespace {

/// What a cell names: a row of a table by one of its columns, or a name that no table lists.
struct Target {
    std::string_view table;
    std::string_view column;
    // When set, it decides alone and table and column stay empty; when null, the cell must be
    // among the values of that column.
    bool (*isKnown)(std::string_view) = nullptr;
    // Ends the words "expected ..." in a fault of a target with isKnown; a target with a table
    // gets its words in CheckCells.
    std::string_view what = {};
};

bool IsText(std::string_view _cell)
{
    // A cell that is no number is refused here, before any text is looked up.
    const std::optional<int> id = TryParseInt(_cell);
    return id && Localize::Has(*id);
}

bool IsItem(std::string_view _cell)
{
    // A name that does not parse falls back to none, so it is refused just as none itself is.
    return ParseEnum<eItemType>(_cell).value_or(eItemType::none) != eItemType::none;
}

bool IsPrice(std::string_view _cell)
{
    return IsItem(_cell) || ParseEnum<eShopPriceType>(_cell).value_or(eShopPriceType::none) != eShopPriceType::none;
}

bool IsShopReward(std::string_view _cell)
{
    return IsItem(_cell) ||
           ParseEnum<eShopGainItemType>(_cell).value_or(eShopGainItemType::none) != eShopGainItemType::none;
}

bool IsFigure(std::string_view _cell)
{
    return FigureLibrary::HasRig(_cell);
}

constexpr Target TEXT{{}, {}, &IsText, "a text"};
constexpr Target ITEM{{}, {}, &IsItem, "an item type"};
constexpr Target FIGURE{{}, {}, &IsFigure, "a rig of the figures"};

// One rule: Matches compares the column and the table, and CheckCells applies the condition to
// each row.
struct Reference {
    /// A leading * matches the end of a name. Numbered columns (need_id_1, need_id_2, monster_type1) share their rule.
    std::string_view column;
    Target target;
    /// Only in this table; a rule for one table replaces the rules for all.
    std::string_view table = {};
    /// Only in the rows whose column ifColumn holds ifValue, or, with a leading !, any other value.
    std::string_view ifColumn = {};
    std::string_view ifValue = {};
};

// An empty cell and 0 name nothing. A cell may hold a list.
// clang-format off
const Reference REFERENCES[] = {
    {"*name_id", TEXT},
    {"*desc_id", TEXT},
    {"*detail_id", TEXT},
    {"text_id", TEXT},
    {"badge_id", TEXT},
    {"*item_type", ITEM},
    {"reward_type", ITEM},
    {"price_type", {{}, {}, &IsPrice, "a price type or an item type"}},
    {"gain_item_type", {{}, {}, &IsShopReward, "a reward of the store"}, "Shop.csv"},
    {"iap_table_id", {"iap.csv", "id"}},
    {"mission_type", {"Mission.csv", "type"}},
    {"skill_id", {"MonsterSkill.csv", "id"}},
    {"boss_skill_id", {"MonsterSkill.csv", "id"}},
    {"open_stage", {"Stage.csv", "id"}},
    {"guide_id", {"Guide.csv", "id"}},
    {"open_limit_id", {"PlayerAbility.csv", "id"}},
    {"battle_id", {"BattleCrew.csv", "id"}},
    {"reward_crew", {"CrewList.csv", "id"}},
    {"reward_slave", {"HeroSlave.csv", "res_name"}},
    {"reward_class_id", {"PlayerClass.csv", "id"}},
    {"monster_type", FIGURE},
    {"boss_type", FIGURE},
    {"prefab_name", FIGURE, "CrewList.csv"},
    {"res_name", FIGURE, "HeroSlave.csv"},
    {"need_id", {"Equip.csv", "id"}, "EquipSet.csv"},
    {"skill_dmg_table_id", {"Crew.csv", "id"}},
    {"passive_table_id", {"CrewPassiveSkill.csv", "id"}},
    {"special_table_id", {"CrewSpecialMove.csv", "id"}},
    // The summon levels of group 7 reward classes, and those of the others a piece of gear.
    {"reward_id", {"PlayerClass.csv", "id"}, "Summon.csv", "group", "7"},
    {"reward_id", {"Equip.csv", "id"}, "Summon.csv", "group", "!7"},
};
// clang-format on

/// Id columns that number a group of rows and name nothing.
constexpr std::string_view OWN_NUMBERS[] = {"area_id", "order_id"};

// Takes the number off a column name: need_id_2 loses the 2 and then the underscore and gives
// need_id, and monster_type1 gives monster_type.
std::string_view BaseName(std::string_view _column)
{
    const std::string_view name = _column;
    while (!_column.empty() && std::isdigit(static_cast<unsigned char>(_column.back())))
        _column.remove_suffix(1);
    // A name without a number at its end, or made of digits alone, stays whole.
    if (_column.size() == name.size() || _column.empty())
        return name;
    return _column.ends_with('_') ? _column.substr(0, _column.size() - 1) : _column;
}

// The number is taken off before the comparison, so *name_id fits name_id as well as
// skill_name_id_2.
bool Matches(const Reference& _reference, std::string_view _table, std::string_view _column)
{
    if (!_reference.table.empty() && _reference.table != _table)
        return false;
    const std::string_view base = BaseName(_column);
    if (_reference.column.starts_with('*'))
        return base.ends_with(_reference.column.substr(1));
    return base == _reference.column;
}

std::string_view Clean(std::string_view _cell)
{
    // Spaces outside the quotes must go first, or the quotes would not stand at the ends; the last
    // Trim takes those that were inside.
    _cell = Trim(_cell);
    while (_cell.starts_with('"'))
        _cell.remove_prefix(1);
    while (_cell.ends_with('"'))
        _cell.remove_suffix(1);
    return Trim(_cell);
}

/// A table split into cells once.
struct Sheet {
    // Its positions are the column indices used throughout; the names are trimmed but keep their
    // quotes and numbers.
    std::vector<std::string_view> header;
    /// The line in the file and the cells of each row.
    std::vector<std::pair<size_t, std::vector<std::string_view>>> rows;

    explicit Sheet(std::string_view _text)
    {
        const std::vector<std::string_view> lines = CSVReader::SplitLines(_text);
        // A text without a header line leaves a sheet without columns: nothing in it is checked,
        // and a rule that points to it reports the column as missing.
        if (lines.size() < 2)
            return;
        for (const std::string_view cell : CSVReader::SplitCells(lines[1]))
            header.push_back(Trim(cell));
        for (size_t line = 2; line < lines.size(); ++line) {
            if (lines[line].empty())
                continue;
            std::vector<std::string_view> cells;
            for (const std::string_view cell : CSVReader::SplitCells(lines[line]))
                cells.push_back(Clean(cell));
            // A short row is filled up with empty cells, which name nothing, and a long one is
            // cut, so an index into the header is valid in each row.
            cells.resize(header.size());
            rows.emplace_back(line + 1, std::move(cells));
        }
    }

    std::optional<size_t> Column(std::string_view _name) const
    {
        const auto found = std::find(header.begin(), header.end(), _name);
        return found == header.end() ? std::nullopt : std::optional(found - header.begin());
    }
};

// Holds all the sheets before the first column is checked, since a table may name rows of one that
// comes after it by name.
class Checker {
public:
    explicit Checker(const TableTexts& _tables)
    {
        for (const auto& [name, text] : _tables)
            m_Sheets.emplace(name, Sheet(text));
    }

    std::vector<std::string> Run()
    {
        for (const auto& [name, sheet] : m_Sheets)
            for (size_t column = 0; column < sheet.header.size(); ++column)
                CheckColumn(name, sheet, column);
        // Moves the faults out, so a Checker is good for one Run.
        return std::move(m_Faults);
    }

private:
    // The transparent comparison lets Keys find a table by a string_view without making a string.
    std::map<std::string, Sheet, std::less<>> m_Sheets;
    // The values of each column that a rule has pointed to, by table and column, gathered at the
    // first use.
    std::map<std::pair<std::string_view, std::string_view>, std::set<std::string_view>> m_Keys;
    std::vector<std::string> m_Faults;

    void Fault(std::string _message) { m_Faults.push_back(std::move(_message)); }

    /// Null when the table or its column is not there, which is a fault of the rule.
    const std::set<std::string_view>* Keys(const Target& _target)
    {
        const auto key = std::pair(_target.table, _target.column);
        if (const auto found = m_Keys.find(key); found != m_Keys.end())
            return &found->second;
        const auto sheet = m_Sheets.find(_target.table);
        const std::optional<size_t> column =
            sheet == m_Sheets.end() ? std::nullopt : sheet->second.Column(_target.column);
        if (!column)
            return nullptr;
        // A std::map does not move its elements as it grows, so the pointer given out stays valid
        // when other columns are added.
        std::set<std::string_view>& keys = m_Keys[key];
        for (const auto& [line, cells] : sheet->second.rows)
            keys.insert(cells[*column]);
        return &keys;
    }

    void CheckColumn(std::string_view _table, const Sheet& _sheet, size_t _column)
    {
        const std::string_view name = _sheet.header[_column];
        std::vector<const Reference*> rules;
        for (const Reference& reference : REFERENCES)
            if (Matches(reference, _table, name))
                rules.push_back(&reference);
        // In Shop.csv, gain_item_type fits both *item_type and its own rule. Without this step a
        // store reward that is no item type would be reported by the general one. Several rules
        // for the same table all stay, as the two for reward_id in Summon.csv do.
        if (std::any_of(rules.begin(), rules.end(), [](const Reference* _rule) { return !_rule->table.empty(); }))
            std::erase_if(rules, [](const Reference* _rule) { return _rule->table.empty(); });

        if (rules.empty()) {
            const std::string_view base = BaseName(name);
            // Other columns without a rule pass in silence. A plain id column does too, as it
            // lacks the underscore.
            if (base.ends_with("_id") &&
                std::find(std::begin(OWN_NUMBERS), std::end(OWN_NUMBERS), base) == std::end(OWN_NUMBERS))
                Fault(Format("{0}: column {1}: the packer does not know what this id names; tell it in its references",
                             _table, name));
            return;
        }
        for (const Reference* rule : rules)
            CheckCells(_table, _sheet, _column, *rule);
    }

    void CheckCells(std::string_view _table, const Sheet& _sheet, size_t _column, const Reference& _rule)
    {
        const std::string_view name = _sheet.header[_column];
        // Stays null for a target with isKnown, which is how the loop below tells the two kinds of
        // target apart.
        const std::set<std::string_view>* keys = nullptr;
        // A rule that cannot be applied gives one fault for the column instead of one for each
        // cell.
        if (!_rule.target.isKnown && !(keys = Keys(_rule.target)))
            return Fault(Format("{0}: column {1}: its rows name rows of {2}, which has no column {3}", _table, name,
                                _rule.target.table, _rule.target.column));
        const std::optional<size_t> condition = _rule.ifColumn.empty() ? std::nullopt : _sheet.Column(_rule.ifColumn);
        if (!_rule.ifColumn.empty() && !condition)
            return Fault(
                Format("{0}: column {1}: no column {2} says what its rows name", _table, name, _rule.ifColumn));

        const bool isOther = _rule.ifValue.starts_with('!');
        const std::string_view value = isOther ? _rule.ifValue.substr(1) : _rule.ifValue;
        for (const auto& [line, cells] : _sheet.rows) {
            // For "7" this skips the rows whose group is not 7, and for "!7" those whose group is
            // 7, so each row of Summon.csv falls to just one of the two rules.
            if (condition && (cells[*condition] == value) == isOther)
                continue;
            // Clean has taken the quotes off by now, so a cell written as "101, 102" comes apart
            // into 101 and 102, each checked by itself.
            for (const std::string_view piece : SplitList(cells[_column])) {
                const std::string_view cell = Trim(piece);
                if (cell.empty() || cell == "0")
                    continue;
                if (keys ? keys->contains(cell) : _rule.target.isKnown(cell))
                    continue;
                const std::string expected =
                    keys ? Format("a row of {0} by its {1}", _rule.target.table, _rule.target.column)
                         : std::string(_rule.target.what);
                // The first cell of the row goes into the message to help find it; there is one,
                // as rows are as wide as a header that has at least this column.
                Fault(Format("{0}: line {1} (row {2}), column {3}: expected {4}, not \"{5}\"", _table, line,
                             cells.front(), name, expected, cell));
            }
        }
    }

    // Keeps empty pieces: "4,,5" gives 4, an empty piece and 5, and an empty cell gives one empty
    // piece. CheckCells passes over them.
    static std::vector<std::string_view> SplitList(std::string_view _cell)
    {
        std::vector<std::string_view> pieces;
        for (size_t start = 0;;) {
            const size_t comma = _cell.find(',', start);
            // Without a further comma the length is huge, and substr cuts it to what is left of
            // the cell.
            pieces.push_back(_cell.substr(start, comma - start));
            if (comma == std::string_view::npos)
                return pieces;
            start = comma + 1;
        }
    }
};

} // namespace

std::vector<std::string> FindBrokenReferences(const TableTexts& _tables)
{
    // The faults own their text, so they may outlive both the Checker and the tables.
    return Checker(_tables).Run();
}

} // namespace Kel::Pack
