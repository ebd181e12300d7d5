#pragma once

#include "game/ui/buttons/UIButtonToggle.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The operators' notices, then their events.
class PopupNotice : public Popup {
public:
    /// Fetches both lists behind the busy indicator, then opens. The action runs after a failure too.
    static void CheckShow(bool _checker, Action _onClose);

    /// With _checker the player can choose not to see it again today, which is how the toggle starts.
    void Show(bool _ani, bool _checker, Action _onClose);

private:
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "List"};
    Child<UIButtonToggle> m_UIButtonToggleNotToday{this, "NotToday"};
};

} // namespace Kel
