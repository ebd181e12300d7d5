#pragma once

#include "game/summon/Summon.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The level rewards of the six equipment groups.
class PopupEquipGachaLvReward : public Popup {
public:
    void Show(eSummonGroup _summonGroup);

private:
    /// Scrolls to the first reward that is not taken; with all of them taken the list stays where it was.
    void InitScrollView(int _idx);

    Child<UIButtonTab> m_EquipSelectTab{this, "Types"};
    Child<UIVScroll> m_UIVScroll{this, "Levels"};
    std::map<int, float> m_scrollPos;
    int m_shownIdx = -1;
};

} // namespace Kel
