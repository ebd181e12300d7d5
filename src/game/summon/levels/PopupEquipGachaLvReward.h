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
    /// Scrolls to the first reward that is not taken.
    void InitScrollView(int _idx);

    Child<UIButtonTab> m_EquipSelectTab{this, "Types"};
    Child<UIVScroll> m_UIVScroll{this, "Levels"};
};

} // namespace Kel
