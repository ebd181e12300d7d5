#pragma once

#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The overview of the player's goods.
class PopupItemDisplay : public Popup {
public:
    void Show() override;

private:
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "List"};
};

} // namespace Kel
