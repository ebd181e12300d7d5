/*
 * Holds one record per summon group and derives levels, rewards, free summons and prices from it
 * and the tables. Get hands out a copy, with defaults for a group that has no record yet, while
 * Edit creates the record and returns a reference for changes. Points go through AddPoint, which
 * turns them into levels, updates missions and raises the events. Loading a save runs each record
 * through it too.
 */
#include "game/summon/Summon.h"

#include "game/character/classes/PlayerClass.h"
#include "game/core/Util.h"
#include "game/data/Balance.h"
#include "game/data/RecordMap.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/missions/Mission.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"
#include "game/summon/draw/EquipGachaTable.h"

namespace Kel {

KEL_TABLE(Summon)
KEL_SAVED(Summon)

namespace {

// True from scythe to accessories. The later groups, including the free weapon group, map to no
// equipment type.
bool IsEquipGroup(eSummonGroup _group)
{
    return ToEquipType(_group) != eEquipType::none;
}

} // namespace

// GetBook finds a row by its position, so the rows of a group must arrive in order of level,
// starting at 1.
void Summon::AddBook(Books& _books, const Book& _book)
{
    _books[static_cast<eSummonGroup>(_book.group)].push_back(_book);
}

void Summon::CheckBook(const Book& _book)
{
    const auto group = static_cast<eSummonGroup>(_book.group);
    TableInfo::Expect(_book.need_pt > 0, "points to earn");
    if (group == eSummonGroup::player_class)
        TableInfo::Expect(_book.reward_id >= 1 && _book.reward_id <= PlayerClass::MAX_BOOK_CNT(), "the id of a class");
    else
        TableInfo::Expect(Equip::GetBooks().Contains(_book.reward_id) &&
                              Equip::GetEquipType(_book.reward_id) == ToEquipType(group),
                          "a reward of the group's equipment type");
}

std::vector<Summon::Data> Summon::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void Summon::FromSaveText(std::string_view _text)
{
    // Saves from before the odds level could be chosen play at their summon level.
    const bool hasSettingLv = _text.find("set_lv") != std::string_view::npos;
    const auto isGroup = [](const Data& _record) {
        return _record.group > ToInt(eSummonGroup::none) && _record.group < ToInt(eSummonGroup::max);
    };
    const std::vector<Data> records = KnownRecords(JsonHelper::FromJson<Data>(_text), isGroup);

    GetState().m_Datas.clear();
    for (Data record : records) {
        const auto group = static_cast<eSummonGroup>(record.group);
        // The flags are fitted to the table's present number of levels, since IsRewarded and
        // ApplyRewarded look them up by level.
        record.is_rewards = Util::ArrayCopy(record.is_rewards, GetMaxLv(group));
        record.set_lv = hasSettingLv ? record.set_lv : record.lv;
        Set(group, record);
        // The table may have gained levels since the save.
        AddPoint(group, 0);
    }
}

const Summon::Book& Summon::GetBook(eSummonGroup _group, int _lv)
{
    static const Book EMPTY;
    const std::vector<Book>& rows = GetBooks().Get(_group);
    // Level 0 gives the first row and a level above the top gives the last. The empty case must be
    // tested first, because std::clamp needs an upper bound of at least 1 here.
    return rows.empty() ? EMPTY : rows[std::clamp(_lv, 1, GetMaxLv(_group)) - 1];
}

Summon::Data Summon::Get(eSummonGroup _group)
{
    // Reading a group without a record does not add one. A change to the returned copy is lost
    // unless it is passed to Set.
    if (GetState().m_Datas.contains(_group))
        return GetState().m_Datas[_group];
    Data data;
    data.group = ToInt(_group);
    data.is_rewards.resize(GetMaxLv(_group));
    return data;
}

void Summon::Set(eSummonGroup _group, Data _data)
{
    GetState().m_Datas[_group] = std::move(_data);
}

Summon::Data& Summon::Edit(eSummonGroup _group)
{
    // Inserts the default record only if the group has none. The reference stays valid while other
    // groups are added, but not after FromSaveText clears the map.
    return GetState().m_Datas.try_emplace(_group, Get(_group)).first->second;
}

int Summon::GetHighestEquipLv()
{
    int highest = 0;
    // Relies on the equipment groups standing together in the enum, and stops at player_class.
    for (auto group = eSummonGroup::scythe; IsEquipGroup(group); group = Offset(group, 1))
        highest = std::max(highest, GetLv(group));
    return highest;
}

int Summon::GetPoint(eSummonGroup _group, int& _needPt)
{
    // At the top level there is no next row, so GetBook's clamp yields the need of the last one.
    _needPt = GetBook(_group, GetLv(_group) + 1).need_pt;
    return Get(_group).pt;
}

BigInteger Summon::GetTotalPoint(eSummonGroup _group)
{
    // Adds the needs of all levels reached to the points left over: level 2 with 5 points, after
    // needs of 10 and 20, makes 35.
    const Data data = Get(_group);
    BigInteger total = data.pt;
    for (int lv = 1; lv <= data.lv; ++lv)
        total += GetBook(_group, lv).need_pt;
    return total;
}

bool Summon::AddPoint(eSummonGroup _group, int _pt)
{
    Data& data = Edit(_group);
    const int oldLv = data.lv;
    data.pt += _pt;
    // One call can gain several levels: 35 points at level 0, with needs of 10 and 20, end at
    // level 2 with 5 left. At the top level the points simply pile up, and they count again once
    // the table has more levels.
    while (data.lv < GetMaxLv(_group) && data.pt >= GetBook(_group, data.lv + 1).need_pt)
        data.pt -= GetBook(_group, ++data.lv).need_pt;
    // Copied before the events, so that a listener changing the record cannot alter the result.
    const int lv = data.lv;

    if (IsEquipGroup(_group))
        Mission::SetProgress(eMissionType::equip_summon_lv_reached, lv);
    // Accessories are equipment too, so they advance both missions.
    if (_group == eSummonGroup::accessories)
        Mission::SetProgress(eMissionType::accessories_summon_lv_reached, lv);

    LvChanged(_group).Raise();
    if (lv > oldLv)
        RewardStatusChanged(_group).Raise();
    return lv > oldLv;
}

Event<>& Summon::LvChanged(eSummonGroup _group)
{
    return GetState().m_LvChanged[_group];
}

Event<>& Summon::RewardStatusChanged(eSummonGroup _group)
{
    return GetState().m_RewardStatusChanged[_group];
}

int Summon::GetMaxSettingLv(eSummonGroup _group)
{
    // Level L draws by row L + 1, so ten rows of odds allow level 9 at most, even at summon level
    // 12.
    return std::min(GetLv(_group), EquipGachaTable::MAX_BOOK_CNT() - 1);
}

int Summon::GetSettingLv(eSummonGroup _group)
{
    // The stored choice is not changed here, only limited on reading. Taking the maximum last
    // gives 0 even if the upper limit were negative.
    return std::max(std::min(Get(_group).set_lv, GetMaxSettingLv(_group)), 0);
}

void Summon::SetSettingLv(eSummonGroup _group, int _lv)
{
    Data& data = Edit(_group);
    data.set_lv = std::max(std::min(_lv, data.lv), 0);
}

bool Summon::IsReadyToReward(eSummonGroup _group)
{
    // The copy is kept in a variable because both ends of the search must point into the same
    // vector. Only reached levels are searched: at level 2, the flags true, true, false mean
    // nothing is waiting.
    const Data data = Get(_group);
    const auto reached = data.is_rewards.begin() + std::clamp<int>(data.lv, 0, std::ssize(data.is_rewards));
    return std::find(data.is_rewards.begin(), reached, false) != reached;
}

std::vector<ItemData> Summon::ApplyRewarded(eSummonGroup _group, int _lv)
{
    // A level outside the flags makes at() throw before anything is marked.
    Edit(_group).is_rewards.at(_lv - 1) = true;
    RewardStatusChanged(_group).Raise();

    // The remaining groups have their flag set, but yield no items.
    if (!IsEquipGroup(_group) && _group != eSummonGroup::player_class)
        return {};
    const Book& book = GetBook(_group, _lv);
    const eItemType type = IsEquipGroup(_group) ? eItemType::equip : eItemType::player_class;
    // Gives separate items of one each, so a count of 3 makes three entries. A negative count is
    // treated as none.
    return std::vector(std::max(book.reward_cnt, 0), ItemData(type, book.reward_id, 1));
}

int Summon::GetPayback()
{
    int dia = 0;
    // Each group adds the payback of its current level's row alone, not the sum over the levels
    // below.
    for (auto group = eSummonGroup::scythe; IsEquipGroup(group); group = Offset(group, 1))
        dia += GetBook(group, GetLv(group)).payback;
    return dia;
}

int Summon::GetMaxFreeCount(eSummonGroup _group)
{
    int count = Balance::GetValue(eBalanceType::daily_free_summon_cnt);
    if (_group == eSummonGroup::weapon)
        for (const eEquipType weapon : WEAPON_TYPES)
            count += Treasure::GetOptValue(Offset(eTreasureType::add_max_ads_show_cnt_scythe, ToInt(weapon) - 1));
    return count;
}

int64_t Summon::GetRemainFreeSec(eSummonGroup _group)
{
    const int64_t elapsed = ServerClock::GetSecondsSince(Get(_group).show_ads_ticks);
    return std::max<int64_t>(Balance::GetValue(eBalanceType::free_summon_ads_delay_sec) - elapsed, 0);
}

int Summon::GetFreeRewardGainCount(eSummonGroup _group)
{
    // The total keeps counting past the cap, which is applied only here. After three videos the
    // next summon gives 14, if the cap allows it.
    return std::min(Get(_group).total_show_ads_cnt + MIN_FREE_GAIN_CNT,
                    Balance::GetValue(eBalanceType::free_summon_gain_max_cnt));
}

bool Summon::IsMaxFreeLv(eSummonGroup _group)
{
    return GetFreeRewardGainCount(_group) >= Balance::GetValue(eBalanceType::free_summon_gain_max_cnt);
}

void Summon::ApplyShowAds(eSummonGroup _group)
{
    // The daily count is cleared by ResetDaily, while the total stays and keeps raising the gain.
    Data& data = Edit(_group);
    ++data.daily_show_ads_cnt;
    ++data.total_show_ads_cnt;
    data.show_ads_ticks = ServerClock::UtcTime().Ticks;
}

bool Summon::MendStamps(const StampMend& _mend)
{
    bool isMended = false;
    // Mend stands before the || so that it runs for every record, even after one has been mended.
    for (auto& [group, data] : GetState().m_Datas)
        isMended = _mend.Mend(data.show_ads_ticks) || isMended;
    return isMended;
}

void Summon::ResetDaily()
{
    for (auto& [group, data] : GetState().m_Datas)
        data.daily_show_ads_cnt = 0;
}

int Summon::GetPriceDia(eSummonGroup _group, int _cnt)
{
    // A group's prices stand side by side in the balance table; relics and classes have none for 33.
    const int size = _cnt <= 1 ? 0 : _cnt <= MULTI_CNT ? 1 : 2;
    // All weapon groups share one set of prices.
    if (IsWeapon(ToEquipType(_group)))
        return Balance::GetValue(Offset(eBalanceType::weapon_summon_1_dia, size));
    switch (_group) {
    case eSummonGroup::accessories:
        return Balance::GetValue(Offset(eBalanceType::accessories_summon_1_dia, size));
    case eSummonGroup::relic:
        // The offset stops at 1, so a larger summon reads the same price as one of 11.
        return Balance::GetValue(Offset(eBalanceType::relic_summon_1_dia, std::min(size, 1)));
    case eSummonGroup::player_class:
        return Balance::GetValue(Offset(eBalanceType::class_summon_1_dia, std::min(size, 1)));
    default:
        return 0;
    }
}

int Summon::GetSummon11PlayerClassGainCount(int& _origin, int& _bonus)
{
    const int lv = GetLv(eSummonGroup::player_class);
    _origin = MULTI_CNT;
    // GetBook would turn level 0 into the first row, so the level is tested to give no bonus
    // before level 1.
    _bonus = lv > 0 ? GetBook(eSummonGroup::player_class, lv).bonus_cnt : 0;
    return _origin + _bonus;
}

} // namespace Kel
