/*
 * Answers questions about the towers by dungeon type: which floor table applies, what a floor
 * pays, why a tower is closed and whether a floor may start. The monarch's tower reads one table
 * and the weapon towers share the other. GameStart runs its checks first and starts the battle
 * only when they all pass.
 */
#include "game/dungeons/towers/TowerOfMemory.h"

#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/online/ServerClock.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_TABLE(BattleMemoryCommon)
KEL_TABLE(BattleMemoryWeapon)

namespace {

constexpr int MONARCH_FLOORS_FOR_WEAPON_TOWERS = 10;
constexpr int TEXT_CLIMB_MONARCH_FIRST = 1520022;
// Text for the weapon with value 1; the others follow in the order of eEquipType, so value 3 gives
// 1520025.
constexpr int TEXT_FIRST_OPEN_DAYS = 1520023;

void AddReward(std::vector<ItemData>& _items, eItemType _type, std::string_view _cell)
{
    // Text that does not parse becomes 0 and is then dropped by the same test as a plain 0.
    const BigInteger amount = BigInteger::TryParsePlain(Trim(_cell)).value_or(0);
    if (amount > 0)
        _items.emplace_back(_type, amount);
}

} // namespace

void TowerBook::Check() const
{
    CheckWaves();
    TableInfo::Expect(!HasBoss() || GetBoss().hp > 0, "a boss with hit points");
}

std::vector<ItemData> TowerBook::GetRewards(eEquipType _weaponType) const
{
    std::vector<ItemData> items;
    AddReward(items, eItemType::dia, reward_dia);
    AddReward(items, eItemType::ruby, reward_ruby);
    // The soul item is chosen by weapon, so without one the cell is not read at all.
    if (IsWeapon(_weaponType))
        AddReward(items, SoulOf(_weaponType), reward_soul);
    return items;
}

std::vector<ItemData> BattleMemoryCommon::GetRewardItems(int _id)
{
    return GetBook(_id).GetRewards(eEquipType::none);
}

std::vector<ItemData> BattleMemoryWeapon::GetRewardItems(eEquipType _weaponType, int _id)
{
    return GetBook(_id).GetRewards(_weaponType);
}

eEquipType TowerOfMemory::GetWeapon(eDungeonType _type)
{
    // Relies on the weapon towers following monarch_memory in the order of eEquipType: a distance
    // of 0 gives none, a distance of 2 the weapon with value 2.
    return static_cast<eEquipType>(ToInt(_type) - ToInt(eDungeonType::monarch_memory));
}

int TowerOfMemory::GetMaxFloor(eDungeonType _type)
{
    return _type == eDungeonType::monarch_memory ? BattleMemoryCommon::MAX_BOOK_CNT()
                                                 : BattleMemoryWeapon::MAX_BOOK_CNT();
}

const TowerBook& TowerOfMemory::GetBook(eDungeonType _type, int _floor)
{
    return _type == eDungeonType::monarch_memory ? BattleMemoryCommon::GetBook(_floor)
                                                 : BattleMemoryWeapon::GetBook(_floor);
}

std::vector<ItemData> TowerOfMemory::GetRewardItems(eDungeonType _type, int _floor)
{
    return GetBook(_type, _floor).GetRewards(GetWeapon(_type));
}

std::string TowerOfMemory::GetLockText(eDungeonType _type)
{
    if (_type == eDungeonType::monarch_memory)
        return {};
    // With 9 monarch floors cleared the weapon towers stay locked; from 10 on only the weekday
    // decides.
    if (Dungeon::GetClearId(eDungeonType::monarch_memory, 1) < MONARCH_FLOORS_FOR_WEAPON_TOWERS)
        return Localize::Get(TEXT_CLIMB_MONARCH_FIRST);
    if (!Dungeon::IsOpenDay(_type, ServerClock::UtcTime().DayOfWeek()))
        return Localize::Get(TEXT_FIRST_OPEN_DAYS + ToInt(GetWeapon(_type)) - 1);
    return {};
}

bool TowerOfMemory::CheckWeapon(eDungeonType _type)
{
    if (_type == eDungeonType::monarch_memory || GetWeapon(_type) == User::GetWeaponType(true))
        return true;
    Toast::Instance().Show(Localize::Get(TEXT_WRONG_WEAPON));
    return false;
}

bool TowerOfMemory::GameStart(eDungeonType _type, int _floor)
{
    // Evaluation stops at the first failed test, so a wrong weapon is reported before tickets are
    // looked at.
    if (_floor > GetMaxFloor(_type) || !CheckWeapon(_type) || !Dungeon::CheckHasTicket())
        return false;
    if (Dungeon::GetRemainDailyPlayCnt(_type) <= 0) {
        Toast::Instance().Show(Localize::Get(TEXT_NO_PLAYS_LEFT));
        return false;
    }
    Dungeon::StartBattle(_type, 1, _floor);
    return true;
}

} // namespace Kel
