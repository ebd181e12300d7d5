/*
 * Lays out the tomb's ranking as a podium, a scrolling list and the player's own row, all filled
 * by Show.
 */
#pragma once

#include "game/online/ranking/ScrollItemRanking.h"
#include "game/online/ranking/UIRankingPlayerCharacterObj.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The ghost tomb's ranking as it was last downloaded.
class PopupGhostTombRanking : public Popup {
public:
    void Show() override;
    void ClickRewardInfo();

private:
    void OnLoad(const Element& _element) override;

    // May hold more places than there are rows; Show leaves the surplus unoccupied.
    Children<UIRankingPlayerCharacterObj> m_podium{this, "Winner"};
    Child<UIVScroll> m_UIVScroll{this, "List"};
    Child<ScrollItemRankingMy> m_ScrollItemRankingMine{this, "Mine"};
};

} // namespace Kel
