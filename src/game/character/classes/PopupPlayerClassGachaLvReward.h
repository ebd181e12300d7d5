#pragma once

#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The class that each summon level grants.
class PopupPlayerClassGachaLvReward : public Popup {
public:
    void Show() override;

private:
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Levels"};
};

} // namespace Kel
