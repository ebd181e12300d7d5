/*
 * Keeps the player's record of skills, and beside it a cache of main values worked out from the
 * record and the table row. The setters copy a record, change one field and hand it to Set, which
 * stores it, refreshes the cached value and has the mastery count again; events are raised last,
 * so listeners read the finished state. Loading writes the records directly and checks the mastery
 * once at the end. Prices are looked up for the next step, which the present level and rank
 * decide.
 */
#include "game/character/skills/Skill.h"

#include "game/character/TableStats.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/skills/PopupSkillGet.h"
#include "game/character/skills/SkillMastery.h"
#include "game/character/skills/SkillPrices.h"
#include "game/data/GameData.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_SAVED(Skill)

std::vector<Skill::Data> Skill::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void Skill::FromRecord(const std::vector<Data>& _records)
{
    State& state = GetState();
    // The old values are set aside to tell, at the end, which skills changed. The events are left
    // in the state, so listeners outlast a load.
    const std::map<int, BigInteger> before = std::exchange(state.m_Values, {});
    state.m_Datas = {};
    for (const Data& record : _records) {
        // A record whose id is not in the table is dropped, since the value below is worked out
        // from its row.
        if (!GetBooks().Contains(record.id))
            continue;
        state.m_Datas.Edit(record.id) = record;
        SetMainValue(record.id);
    }
    SkillMastery::Check();
    // A passive in battle holds the value that its skill had when it was set, and takes the new one as a level-up.
    for (const auto& [id, book] : GetBooks())
        if (GetValue(id) != (before.contains(id) ? before.at(id) : BigInteger()))
            LvChanged().Raise(id);
}

void Skill::Clear()
{
    GetState() = {};
    SkillMastery::Check();
}

Event<int>& Skill::Opened()
{
    return GetState().m_Opened;
}

Event<int>& Skill::LvChanged()
{
    return GetState().m_LvChanged;
}

Skill::Data Skill::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

void Skill::Set(int _id, Data _data)
{
    _data.lv = std::min(_data.lv, GetMaxLv(_id));
    GetState().m_Datas.Edit(_id) = _data;
    IsDirty = true;
    // Reads the record back, so it must follow the edit; the mastery check likewise sums the
    // stored records.
    SetMainValue(_id);
    SkillMastery::Check();
}

void Skill::SetOpen(int _id, bool _isOpen)
{
    Data data = Get(_id);
    data.is_open = _isOpen;
    Set(_id, data);
    Opened().Raise(_id);
}

void Skill::CheckOpenActiveSkill(int _lv, bool _popup)
{
    std::vector<int> opened;
    for (const eEquipType weaponType : WEAPON_TYPES)
        for (const int id : GetActiveSkills(weaponType))
            if (GetBook(id).open_lv <= _lv && !IsOpen(id))
                opened.push_back(id);
    if (opened.empty())
        return;

    for (const int id : opened)
        SetOpen(id, true);
    // One save covers the whole batch, since SetOpen does not save.
    Save(true);

    if (std::any_of(opened.begin(), opened.end(), [](int _id) { return GetBook(_id).rank >= ToInt(eRank::mythic); })) {
        PhotoFrame::SetOpenCondition(ePhotoFrameOpenType::active_skill_6_open, 1);
        PhotoFrame::Save(true);
    }
    if (_popup)
        Popup::Make<PopupSkillGet>().Show(opened, nullptr);
}

std::vector<int> Skill::GetClaimablePassives()
{
    // A copy, so that the shared list keeps its entries.
    std::vector<int> ids = GetPassiveSkills();
    std::erase_if(ids, [](int _id) { return IsOpen(_id) || GetBook(_id).open_lv > User::GetLv(); });
    return ids;
}

void Skill::SetHold(int _id, bool _isHold)
{
    Data data = Get(_id);
    data.is_hold = _isHold;
    Set(_id, data);
}

void Skill::SetLv(int _id, int _lv)
{
    Data data = Get(_id);
    data.lv = _lv;
    Set(_id, data);
    // Raised even if Set held the level at the maximum and nothing moved.
    LvChanged().Raise(_id);
}

int Skill::GetMaxLv(int _id)
{
    const Book& book = GetBook(_id);
    return std::max(book.max_rank * book.rankup_add_lv, 0);
}

void Skill::SetRank(int _id, int _rank)
{
    Data data = Get(_id);
    data.rank = std::min(_rank, GetBook(_id).max_rank);
    Set(_id, data);
    LvChanged().Raise(_id);
}

bool Skill::IsEnableRankup(int _id)
{
    const Book& book = GetBook(_id);
    // With 20 levels a rank and a max_rank of 5, rank 0 stops at level 20 and rank 4 at level 100,
    // where the fifth and last rank is still to buy. Without the first test, a skill with no
    // levels per rank would have its threshold at 0 and be offered ranks at once.
    return book.rankup_add_lv >= 1 && GetRank(_id) < book.max_rank && GetLv(_id) >= GetMaxLvByRank(_id);
}

int64_t Skill::GetTotalLv()
{
    int64_t total = 0;
    for (const auto& [id, data] : GetState().m_Datas)
        total += data.lv;
    return total;
}

int64_t Skill::GetTotalRank()
{
    int64_t total = 0;
    for (const auto& [id, data] : GetState().m_Datas)
        total += data.rank;
    return total;
}

void Skill::GetLvupNeedWeapon(int _id, int& _weaponId, int& _cnt)
{
    const SkillPrice price = GetNextPrice(_id);
    _weaponId = Equip::GetId(GetBook(_id).lvupNeedWeaponType, price.weaponRank, price.weaponStar);
    _cnt = price.weaponCnt;
}

BigInteger Skill::GetLvupNeedOpal(int _id)
{
    return GetNextPrice(_id).opal;
}

BigInteger Skill::GetMainValue(int _id, int _lv)
{
    const Book& book = GetBook(_id);
    // Only the level is the caller's: a preview of another level still counts the rank held now.
    return Stat::ConvertStatValue(book.main_opt_base_val) + GetLinearStat(_lv, book.opt_lvup_val) +
           GetLinearStat(GetRank(_id), book.rankup_opt_add_val);
}

BigInteger Skill::GetValue(int _id)
{
    const auto& values = GetState().m_Values;
    return values.contains(_id) ? values.at(_id) : 0;
}

SkillPrice Skill::GetNextPrice(int _id)
{
    // The row is that of the level or rank being left, and the column that of the skill's grade,
    // not of the player's rank.
    const SkillPriceBook& row =
        IsEnableRankup(_id) ? SkillRankupPrice::GetBook(GetRank(_id)) : SkillLvupPrice::GetBook(GetLv(_id));
    return row.ForGrade(GetBook(_id).rank);
}

void Skill::SetMainValue(int _id)
{
    // A closed skill is cached as 0, so opening it must come through here again, as it does by way
    // of Set.
    GetState().m_Values[_id] = IsOpen(_id) ? GetMainValue(_id, GetLv(_id)) : 0;
    GameData::SetDirty(GetBook(_id).mainStatTypes);
}

} // namespace Kel
