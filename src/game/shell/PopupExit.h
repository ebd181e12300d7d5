#pragma once

#include "game/ui/popups/Popup.h"

namespace Kel {

/// Asks whether to leave, and uploads everything before it quits. After a failed upload it stays, and the game goes on.
class PopupExit : public Popup {
public:
    void ClickNext() override;
};

} // namespace Kel
