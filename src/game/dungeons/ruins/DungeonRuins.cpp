/*
 * Checks the ruins' table rows, turns them into drops and rewards, and gates entry to a ladder.
 * The equipment type picks the ladder while the id picks the row, so one row serves the same floor
 * of every ladder. GameStart passes through CheckWeapon and then the hub, and only a successful
 * start sets the weapon limit in Game.
 */
#include "game/dungeons/ruins/DungeonRuins.h"

#include "game/battle/Game.h"
#include "game/core/Localize.h"
#include "game/data/Chance.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/popups/Toast.h"

#include <numeric>

namespace Kel {

KEL_TABLE(DungeonRuins)

namespace {

constexpr eDungeonType TYPE = eDungeonType::undergound_ruins;
constexpr int TEXT_LADDER_BASE = 1400000;

// Makes one entry of count 1 for each piece. GetRandom runs once, so the entries are copies of a
// single pick. A negative count gives an empty list instead of wrapping to a huge size.
std::vector<ItemData> MakePieces(eEquipType _type, int _rank, int _star, int _count)
{
    return std::vector(std::max(_count, 0), ItemData(eItemType::equip, Equip::GetRandom(_type, _rank, _star), 1));
}

} // namespace

void DungeonRuins::CheckBook(const Book& _book)
{
    _book.CheckWaves();
    TableInfo::Expect(_book.HasBoss() && _book.GetBoss().hp > 0, "a boss");
    // The floor list calls front() and back() on these counts, which needs at least one.
    TableInfo::Expect(!_book.drop_equip_cnt.empty(), "drop counts");
    for (auto type = eEquipType::scythe; type < eEquipType::max; type = Offset(type, 1))
        TableInfo::Expect(Equip::GetId(type, _book.drop_equip_rank, _book.drop_equip_star) != 0 &&
                              Equip::GetId(type, _book.reward_equip_rank, _book.reward_equip_star) != 0,
                          "ranks and stars that every equipment type has");
}

std::string DungeonRuins::GetName(eEquipType _equipType)
{
    return Localize::Get(TEXT_LADDER_BASE + ToInt(_equipType));
}

std::vector<ItemData> DungeonRuins::GetDropItems(eEquipType _equipType, int _id)
{
    const Book& book = GetBook(_id);
    const std::vector<float>& weights = book.drop_equip_cnt_chance;
    if (weights.empty())
        return {};
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The roll spans the weights' own sum: weights 1 and 3 roll from 0 to 4, and band 1 pays
    // drop_equip_cnt[1].
    const std::optional<int> band = FindBand(weights, Random::Range(0.0f, total));
    if (!band || *band >= std::ssize(book.drop_equip_cnt))
        return {};
    return MakePieces(_equipType, book.drop_equip_rank, book.drop_equip_star, book.drop_equip_cnt[*band]);
}

std::vector<ItemData> DungeonRuins::GetRewardItems(eEquipType _equipType, int _id)
{
    const Book& book = GetBook(_id);
    std::vector<ItemData> items =
        MakePieces(_equipType, book.reward_equip_rank, book.reward_equip_star, book.reward_equip_cnt);
    // Added before ApplyBonuses, so that the call receives the souls along with the equipment.
    items.emplace_back(eItemType::all_weapon_soul, RollBetween(book.weapon_soul_cnt));
    Dungeon::ApplyBonuses(TYPE, items);
    return items;
}

bool DungeonRuins::IsReadyToReward()
{
    // Plays are counted for the dungeon as a whole, not by ladder, and plays beyond the needed
    // number keep this true.
    return !User::Instance().is_underground_ruins_daily_rewarded &&
           Dungeon::GetDailyPlayCnt(TYPE) >= Dungeon::GetBook(TYPE).need_play_cnt_for_reward;
}

bool DungeonRuins::CheckWeapon(eEquipType _equipType)
{
    if (!IsWeapon(_equipType) || _equipType == User::GetWeaponType(true))
        return true;
    Toast::Instance().Show(Localize::Get(TEXT_WRONG_WEAPON));
    return false;
}

bool DungeonRuins::GameStart(eEquipType _equipType, int _id)
{
    if (!CheckWeapon(_equipType) || !Dungeon::GameStart(TYPE, ToInt(_equipType), _id))
        return false;
    // Written on each successful start, so a ladder without a weapon clears the limit left by an
    // earlier run.
    Game::LimitWeaponType = IsWeapon(_equipType) ? _equipType : eEquipType::none;
    return true;
}

} // namespace Kel
