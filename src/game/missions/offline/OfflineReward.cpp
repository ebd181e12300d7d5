/*
 * Turns minutes away into four rewards at the best stage's rates, adds them to the player's items,
 * and saves the user with the offline counter at zero.
 */
#include "game/missions/offline/OfflineReward.h"

#include "game/battle/tables/Stage.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

std::vector<ItemData> PayOfflineReward(int64_t _minute)
{
    const Stage::Book& stage = Stage::GetBook(User::Instance().best_stage);
    // With 90 minutes at 20 a minute, 1800 goes into GetGoods, and its result is the amount paid.
    const auto earn = [&](eItemType _type, const BigInteger& _perMinute) {
        return ItemData(_type, GameData::GetGoods(false, _type, _perMinute * _minute, eBattleType::stage, true));
    };
    // The order matters to callers: PopupOfflineReward takes cell 0 as gold and cell 1 as
    // experience.
    const std::vector<ItemData> rewards = {
        earn(eItemType::gold, stage.offline_gold),
        earn(eItemType::exp, stage.offline_exp),
        earn(eItemType::growth_stone, stage.offline_growth_stone),
        earn(eItemType::all_weapon_soul, stage.offline_weapon_soul),
    };

    Item::Add("오프라인 보상", rewards);
    User::Instance().total_offline_sec = 0;
    User::Save(true);
    GameReportMgr::VMoneyChangeInfos(rewards, eFlowType::in, eMoneyChangeType::other, "Offline_Reward");
    return rewards;
}

} // namespace Kel
