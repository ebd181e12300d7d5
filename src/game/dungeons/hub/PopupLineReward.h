#pragma once

#include "game/dungeons/Dungeon.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The result against a boss whose hit points come in lines. It always counts as a clear.
class PopupLineReward : public Popup {
protected:
    /// Grants the reward with the player's bonuses.
    void Grant(eDungeonType _type, int _lines, const ItemData& _reward);

private:
    Child<Text> m_TextLines{this, "Lines"};
    Child<GoodsCounter> m_GoodsCounter{this, "Reward"};
};

} // namespace Kel
