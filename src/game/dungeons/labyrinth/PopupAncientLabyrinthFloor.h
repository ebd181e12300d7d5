#pragma once

#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The floors of the labyrinth.
class PopupAncientLabyrinthFloor : public Popup {
public:
    void Show() override;
    void ClickFloor(int _id);

private:
    Child<UIVScroll> m_UIVScroll{this, "Floors"};
};

} // namespace Kel
