/*
 * Declares the ladder row for one rank; Set must run before a click, because the click starts the
 * battle of the stored id.
 */
#pragma once

#include "game/character/promotion/RankIcon.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/panels/UIHScrollableText.h"

namespace Kel {

/// One rank of the ladder.
class ScrollItemCharacterPromotion : public UIScrollItem {
public:
    // Public because CharacterPromotionPanel hands out this node of the next rank's row.
    Child<Node> RectTransformButtonChallenge{this, "Challenge"};

    void Set(int _id);
    void ClickChallenge();

private:
    // The order matters: the number of the status picks the child of Status to show.
    enum class eStatus { locked, open, cleared };

    void OnLoad(const Element& _element) override;
    eStatus GetStatus() const;

    Child<RankIcon> m_RankIcon{this, "Badge"};
    Child<Text> m_TextName{this, "Name"};
    Child<UIHScrollableText> m_UIHScrollableTextDesc{this, "Factors/Line"};
    Child<Text> m_TextRecommendLv{this, "Suggested"};
    Children<Node> m_GameObjectStatus{this, "Status"};
};

} // namespace Kel
