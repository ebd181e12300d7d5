#pragma once

#include "game/equipment/crew/roster/ScrollItemCrewList.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The whole roster, as five lines of members that lead from one to the next.
class PopupCrewList : public Popup {
public:
    /// A battle that is started from here closes the roster, after _onBattleStart.
    void Show(Action _onBattleStart, Action _onClose);

private:
    void SetRow(ScrollItemCrewList& _row);
    void OnStartBattle();

    Child<UIVScroll> m_UIVScroll{this, "List"};
    Action m_onBattleStart;
};

} // namespace Kel
