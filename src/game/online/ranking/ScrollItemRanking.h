#pragma once

#include "engine/ui/Text.h"
#include "game/character/appearance/PortraitCard.h"
#include "game/online/ranking/Ranking.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// A player in a top list: the piece <ranking-row>.
class ScrollItemRanking : public UIScrollItem {
public:
    /// Below the medals the badge shows _id, the place in the list. A row without a rank hides.
    virtual void Set(eRankingType _rankingType, int _id, const Ranking::Data& _data);

protected:
    void Fill(eRankingType _rankingType, int64_t _badge, const Ranking::Data& _data);

private:
    /// Three medals and the plain badge.
    Children<Node> m_Rankings{this, "Place"};
    Child<Text> m_TextRank{this, "Rank"};
    Child<PortraitCard> m_PortraitCard{this, "Portrait"};
    Child<Text> m_TextLv{this, "Level"};
    Child<Text> m_TextNick{this, "Nickname"};
    Child<Text> m_TextScore{this, "Score"};
};

/// The player's own row, whose badge shows the rank: the piece <ranking-my-row>.
class ScrollItemRankingMy : public ScrollItemRanking {
public:
    void Set(eRankingType _rankingType, int _id, const Ranking::Data& _data) override;

private:
    /// Unranked, and ranked.
    Children<Node> m_Status{this, "Status"};
};

} // namespace Kel
