/*
 * Declares a popup whose tabs all fill the same winners, list and own row, so a switch replaces
 * their content.
 */
#pragma once

#include "game/online/ranking/RankingBoard.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Each weapon's training ranking, as it was last downloaded.
class PopupTrainingRanking : public Popup {
public:
    void Show() override;
    // Takes the tab's index from 0, which is also the distance from the first training ranking
    // type.
    void InitScrollView(int _tabIdx);

private:
    Child<Text> m_TextDesc{this, "Task"};
    Child<UIButtonTab> m_WeaponSelectTab{this, "Weapons"};
    Children<UIRankingPlayerCharacterObj> m_UIRankingPlayerCharacterObjTop3{this, "Winner"};
    Child<UIVScroll> m_UIVScroll{this, "Places"};
    Child<ScrollItemRankingMy> m_ScrollItemRankingMine{this, "Mine"};
};

} // namespace Kel
