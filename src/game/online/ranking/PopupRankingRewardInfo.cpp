/*
 * Lists the reward tiers that Ranking holds for one type, under that type's title.
 */
#include "game/online/ranking/PopupRankingRewardInfo.h"

#include "game/online/ranking/ScrollItemRankingRewardInfo.h"

namespace Kel {

KEL_COMPONENT(PopupRankingRewardInfo)

namespace {

/// The titles follow in the order of the types.
constexpr int TEXT_BEFORE_TITLES = 55;

} // namespace

void PopupRankingRewardInfo::Show(eRankingType _rankingType)
{
    Popup::Show(true, nullptr);
    // A type with the value 3 takes the text 55 + 3 = 58.
    m_TextTitle->SetTextId(TEXT_BEFORE_TITLES + ToInt(_rankingType));
    // A copy, which the row callback keeps, so a later SetRewardItems does not disturb an open
    // list.
    const std::vector<Ranking::RewardItem> tiers = Ranking::GetRewardItems(_rankingType);
    m_UIVScroll->Set<ScrollItemRankingRewardInfo>(
        static_cast<int>(tiers.size()), [tiers](ScrollItemRankingRewardInfo& _row) { _row.Set(tiers.at(_row.IDX)); });
}

} // namespace Kel
