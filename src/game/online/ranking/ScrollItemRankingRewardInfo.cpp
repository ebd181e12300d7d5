/*
 * Shows one reward tier, choosing its badge and its text separately from the same range of ranks.
 */
#include "game/online/ranking/ScrollItemRankingRewardInfo.h"

#include "game/core/Localize.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemRankingRewardInfo)

namespace {

constexpr int MEDAL_CNT = 3;
constexpr int TEXT_ALL_OTHERS = 1200107;

} // namespace

void ScrollItemRankingRewardInfo::Set(const Ranking::RewardItem& _item)
{
    // Tier (2, 2) gets the medal at index 1. Tier (4, 10) ends below the medals and takes the
    // plain badge at index 3, as does (0, 0).
    const bool hasMedal = _item.startRank >= 1 && _item.endRank >= 1 && _item.endRank <= MEDAL_CNT;
    ShowOnly(m_Rankings, hasMedal ? _item.endRank - 1 : MEDAL_CNT);
    m_TextRank->Set(_item.startRank > 0 || _item.endRank > 0 ? Format("~{0}", _item.endRank)
                                                             : Localize::Get(TEXT_ALL_OTHERS));
    m_GoodsCounter->Set(eItemType::dia, _item.rewardItemCount);
}

} // namespace Kel
