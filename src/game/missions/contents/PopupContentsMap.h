#pragma once

#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The contents that pay diamonds when they open, in the order in which they do.
class PopupContentsMap : public Popup {
public:
    void Show() override;

private:
    Child<UIVScroll> m_UIVScroll{this, "List"};
};

} // namespace Kel
