/*
 * Turns rows of the skill table into books and answers questions about them. Derive parses the
 * text cells into enums, CheckBook states what those cells must hold, and AddBook files the id as
 * active by weapon or as passive. The getters below read the finished books; durations and detail
 * texts also draw on the skill's current value. Unknown names become none when parsed, so it is
 * CheckBook that notices them.
 */
#include "game/character/skills/Skill.h"

#include "game/character/TableStats.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/Stat.h"

namespace Kel {

KEL_TABLE(Skill)

namespace {

/// The skills whose main value is the number of seconds that they last.
constexpr std::array TIMED_BY_VALUE{2024, 2036, 2039};

template <class Enum>
Enum ParseName(std::string_view _name)
{
    return ParseEnum<Enum>(Trim(_name)).value_or(Enum::none);
}

// Keeps one entry for each comma-separated name, with none for an unknown one, so positions in the
// cell survive: a known name after an unknown one still sits at index 1.
template <class Enum>
std::vector<Enum> ParseNames(std::string_view _cell)
{
    std::vector<Enum> values;
    for (const std::string_view name : Split(_cell, ","))
        values.push_back(ParseName<Enum>(name));
    return values;
}

template <class Enum>
void ExpectNames(std::string_view _cell, std::string_view _expectation)
{
    for (const std::string& name : FromText<std::vector<std::string>>(_cell))
        TableInfo::Expect(ParseEnum<Enum>(name).has_value(), _expectation);
}

bool Contains(const auto& _values, auto _value)
{
    return std::find(_values.begin(), _values.end(), _value) != _values.end();
}

bool IsActive(const Skill::Book& _book)
{
    return _book.type == ToInt(eSkillType::active);
}

// The duration is written even when the sub option is another effect; in that case the chance
// returned is 0, so callers should look at the chance first.
float GetSubChance(const Skill::Book& _book, eStatType _effect, float& _duration)
{
    _duration = _book.sub_opt_duration;
    return _book.subStatType == _effect ? _book.sub_opt_val : 0;
}

} // namespace

void Skill::Derive(Book& _book)
{
    _book.weaponType = ParseName<eEquipType>(_book.weapon_type);
    _book.lvupNeedWeaponType = ParseName<eEquipType>(_book.lvup_need_weapon_type);
    _book.rangeType = ParseName<eSkillRangeType>(_book.range_type);
    // The same cell is read twice, as skill options and as stats. Both lists have equal length and
    // match by index; a name known to only one enum is none in the other.
    _book.skillOptTypes = ParseNames<eSkillOptType>(_book.main_opt_type);
    _book.mainStatTypes = ParseNames<eStatType>(_book.main_opt_type);
    _book.subStatType = ParseStatType(_book.sub_opt_type);
    _book.conditionTypes = ParseNames<eSkillConditionType>(_book.condition);
    _book.effPrefabs = FromText<std::vector<std::string>>(_book.eff_prefab_name);
}

void Skill::CheckBook(const Book& _book)
{
    TableInfo::ExpectText(_book.desc_detail_id);
    TableInfo::Expect(IsWeapon(_book.lvupNeedWeaponType), "a weapon in lvup_need_weapon_type");
    ExpectStatType(_book.sub_opt_type);
    ExpectNames<eEquipType>(_book.weapon_type, "a weapon in weapon_type");
    ExpectNames<eSkillRangeType>(_book.range_type, "a range type");
    ExpectNames<eSkillOptType>(_book.main_opt_type, "skill options in main_opt_type");
    ExpectNames<eSkillConditionType>(_book.condition, "skill conditions");
}

// Needs Derive to have run, since active ids are filed under the parsed weaponType.
void Skill::AddBook(Books& _books, Book _book)
{
    const int id = _book.id;
    if (IsActive(_book))
        _books.m_dicWeaponActiveIds[_book.weaponType].push_back(id);
    else
        _books.m_passiveIds.push_back(id);
    // The move comes last because the id, type and weapon are read from the book above.
    _books.Add(id, std::move(_book));
}

const std::vector<int>& Skill::GetActiveSkills(eEquipType _weaponType)
{
    // Static, so that the reference returned for a weapon without active skills stays valid.
    static const std::vector<int> NONE;
    const auto& lists = GetBooks().m_dicWeaponActiveIds;
    const auto list = lists.find(_weaponType);
    return list == lists.end() ? NONE : list->second;
}

void Skill::SortPassiveSkills()
{
    std::vector<int>& ids = GetBooks().m_passiveIds;
    // Needs each listed passive to have its book, as the key is looked up by id. Being stable, the
    // sort keeps the table order among skills of the same level: A at 5, B at 3 and C at 5 become
    // B, A, C.
    std::ranges::stable_sort(ids, std::less{}, [](int _id) { return GetBook(_id).open_lv; });
}

std::string Skill::GetName(int _id)
{
    return Localize::Get(GetBook(_id).name_id);
}

bool Skill::IsContainOptType(int _id, eSkillOptType _optType)
{
    return Contains(GetBook(_id).skillOptTypes, _optType);
}

bool Skill::IsContainConditionType(int _id, eSkillConditionType _conditionType)
{
    return Contains(GetBook(_id).conditionTypes, _conditionType);
}

float Skill::GetStunChance(int _id, float& _duration)
{
    return GetSubChance(GetBook(_id), eStatType::stun_chance, _duration);
}

float Skill::GetAirborneChance(int _id, float& _duration)
{
    return GetSubChance(GetBook(_id), eStatType::airborne_chance, _duration);
}

float Skill::GetCooltime(int _id)
{
    return GameData::GetSkillCooltime(GetBook(_id).cooltime);
}

float Skill::GetDuration(int _id)
{
    // For these ids the value is held in units of BASE_MULTIPLY_UNIT, so a value of 8 units lasts
    // 8 seconds and the book's own duration is not used.
    if (Contains(TIMED_BY_VALUE, _id))
        return static_cast<float>((GetValue(_id) / Stat::BASE_MULTIPLY_UNIT).ToInt());
    return GetBook(_id).duration;
}

std::string Skill::GetDetailDesc(int _id)
{
    const Book& book = GetBook(_id);
    // "[n_value]" becomes "{0}" instead of a number, leaving a slot for the main value at the
    // current level, which is passed in by the last call.
    const std::pair<std::string_view, std::string> fillings[] = {
        {"[n_atk]", std::to_string(book.need_atk_cnt)},      {"[n_cool]", Format("{0:0.##}", book.cooltime)},
        {"[n_duration]", Format("{0:0.##}", book.duration)}, {"[n_condition]", std::to_string(book.condition_val)},
        {"[n_overlap]", std::to_string(book.overlap_cnt)},   {"[n_value]", "{0}"},
    };
    std::string text = Localize::Get(book.desc_detail_id);
    for (const auto& [placeholder, filling] : fillings)
        text = ReplaceAll(text, placeholder, filling);
    return Global::ReplaceRichTextColorGreen(text,
                                             Stat::ToString(GetMainValue(_id, GetLv(_id)), Stat::BASE_MULTIPLY_UNIT));
}

} // namespace Kel
