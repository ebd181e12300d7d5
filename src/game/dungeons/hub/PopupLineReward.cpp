/*
 * Turns a number of lines into a reward that is scaled once and then added, saved, shown and
 * reported.
 */
#include "game/dungeons/hub/PopupLineReward.h"

#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/dungeons/DungeonReport.h"

namespace Kel {

void PopupLineReward::Grant(eDungeonType _type, int _lines, const ItemData& _reward)
{
    Popup::Show(true, nullptr);
    // The scaled amount is worked out a single time, so the stored goods, the counter and the
    // reports all agree.
    const ItemData gain(_reward.type,
                        GameData::GetGoods(true, _reward.type, _reward.amount, ToBattleType(_type), false));
    const DungeonReport play{_type, 1, _lines};
    Item::Add(play.RewardLabel(), gain.type, gain.amount);
    Item::Save(true);

    m_TextLines->Set(std::to_string(_lines));
    m_GoodsCounter->Set(gain.type, gain.amount);
    play.Gained({gain});
    play.Result(true, {gain});
}

} // namespace Kel
