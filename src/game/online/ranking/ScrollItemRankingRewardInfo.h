#pragma once

#include "game/online/ranking/Ranking.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// One tier of rewards, under the medal or the number of its last rank.
class ScrollItemRankingRewardInfo : public UIScrollItem {
public:
    void Set(const Ranking::RewardItem& _item);

private:
    /// Three medals and the plain badge.
    Children<Node> m_Rankings{this, "Place"};
    Child<Text> m_TextRank{this, "Rank"};
    Child<GoodsCounter> m_GoodsCounter{this, "Reward"};
};

} // namespace Kel
