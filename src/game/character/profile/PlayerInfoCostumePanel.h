#pragma once

#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The costumes of one weapon at a time.
class PlayerInfoCostumePanel : public OBJ {
public:
    /// Is given the skin of the weapon that is being looked at.
    Callback<void(int)> CostumeChanged;

    void InitScroll(int _tabIdx);
    void RefreshScroll();

private:
    void OnCreate() override;

    Child<UIButtonTab> m_UIButtonTab{this, "Weapons"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Costumes"};
};

} // namespace Kel
