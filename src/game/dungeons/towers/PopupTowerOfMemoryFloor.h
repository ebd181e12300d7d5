#pragma once

#include "game/dungeons/hub/EntryCost.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The floors of one tower with their rewards. Only the one after the best cleared can be played.
class PopupTowerOfMemoryFloor : public Popup {
public:
    void Show(eDungeonType _type, Action _onStart);
    void ClickFloor(int _floor);

private:
    Child<Text> m_TextTitle{this, "Title"};
    Child<EntryCost> m_Cost{this, "Cost"};
    Child<UIVScroll> m_UIVScroll{this, "Floors"};
    eDungeonType m_eDungeonType = eDungeonType::none;
    Action m_onStart;
};

} // namespace Kel
