#pragma once

#include "game/equipment/buffs/ScrollItemScrollBuff.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The three scrolls, to read and to level.
class PopupScrollBuff : public Popup {
public:
    void Show() override;

private:
    void Refresh();

    Children<ScrollItemScrollBuff> m_rows{this, "Scroll"};
};

} // namespace Kel
