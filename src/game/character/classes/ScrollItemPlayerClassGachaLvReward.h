#pragma once

#include "game/character/classes/PlayerClassCard.h"
#include "game/summon/Summon.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// The reward of one summon level, which a tap claims. Its ID is the level.
class ScrollItemPlayerClassGachaLvReward : public UIScrollItem {
public:
    static constexpr eSummonGroup SUMMON_GROUP = eSummonGroup::player_class;

    void Set(int _lv);
    void Refresh();
    void Click();

private:
    enum class eStatus { locked, ready, claimed };

    void OnLoad(const Element& _element) override;
    eStatus GetStatus() const;

    Child<Text> m_TextName{this, "Name"};
    Child<PlayerClassCard> m_PlayerClassCard{this, "Card"};
    Children<Node> m_groupStatus{this, "Status"};
};

} // namespace Kel
