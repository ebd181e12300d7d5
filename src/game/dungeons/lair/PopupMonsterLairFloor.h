#pragma once

#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The areas of the monster lair.
class PopupMonsterLairFloor : public Popup {
public:
    void Show(Action _onClose) override;
    void ClickArea(int _area);

private:
    Child<UIVScroll> m_UIVScroll{this, "Floors"};
};

} // namespace Kel
