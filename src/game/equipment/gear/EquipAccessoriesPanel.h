#pragma once

#include "game/data/Kinds.h"
#include "game/equipment/gear/EquipListPanel.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The accessory tab of the equipment menu.
class EquipAccessoriesPanel : public EquipListPanel {
    eEquipType GetType() const override { return eEquipType::acc; }
    UIVScrollFixed& GetList() const override { return *m_UIVScrollFixed; }

    Child<UIVScrollFixed> m_UIVScrollFixed{this, "List"};
};

} // namespace Kel
