#pragma once

#include "game/character/classes/PlayerClassDetailMergePanel.h"
#include "game/character/classes/PlayerClassDetailReinforcePanel.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// One class, to level, mount or merge, with arrows to its neighbours.
class PopupPlayerClassDetail : public Popup {
public:
    /// The callback runs after every level, mount and merge.
    void Show(int _id, Action _onChange);
    void Refresh(int _tabIdx);
    void ClickArrow(int _dir);

private:
    void OnLoad(const Element& _element) override;

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Child<PlayerClassDetailReinforcePanel> m_reinforcePanel{this, "ReinforcePage"};
    Child<PlayerClassDetailMergePanel> m_mergePanel{this, "MergePage"};
    Child<Node> m_arrowPrevious{this, "Previous"};
    Child<Node> m_arrowNext{this, "Next"};
    int m_id = 0;
};

} // namespace Kel
