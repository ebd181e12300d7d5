#pragma once

#include "game/ui/popups/Popup.h"

namespace Kel {

/// A screen that takes the place of another company's. Like theirs, it lies over the game's busy indicator.
class StandInPopup : public Popup {
protected:
    void ShowOnTop(Action _onClose)
    {
        Popup::Show(true, std::move(_onClose));
        m_canvas->SetOrder(std::max(m_canvas->GetOrder(), ABOVE_INDICATOR_ORDER));
    }

private:
    static constexpr int ABOVE_INDICATOR_ORDER = 1001;
};

} // namespace Kel
