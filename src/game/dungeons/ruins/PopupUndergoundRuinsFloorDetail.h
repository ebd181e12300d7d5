#pragma once

#include "game/dungeons/hub/EntryCost.h"
#include "game/ui/assets/SpriteChoice.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The floors of one ladder.
class PopupUndergoundRuinsFloorDetail : public Popup {
public:
    void Show(eEquipType _equipType, Action _onStart);
    void ClickFloor(int _id);

private:
    /// A picture and a row panel for each ladder, from the scythe's to the accessories'.
    Child<SpriteChoice> m_SpriteBgs{this, "Background"};
    Child<SpriteChoice> m_SpritePanels{this, "Panels"};
    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextDrops{this, "Drops"};
    Child<EntryCost> m_Cost{this, "Cost"};
    Child<UIVScroll> m_UIVScroll{this, "Floors"};
    eEquipType m_EquipType = eEquipType::none;
    Action m_onStart;
};

} // namespace Kel
