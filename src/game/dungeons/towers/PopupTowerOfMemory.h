/*
 * Declares a popup that holds one scroll list and takes the dungeon type of a tower on entry.
 */
#pragma once

#include "game/dungeons/Dungeon.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The six towers.
class PopupTowerOfMemory : public Popup {
public:
    void Show() override;
    void ClickEnter(eDungeonType _type);

private:
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Floors"};
};

} // namespace Kel
