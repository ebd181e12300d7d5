#pragma once

#include "game/core/OBJ.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The set tab of the equipment menu.
class EquipSetPanel : public OBJ {
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Child<UIVScroll> m_List{this, "List"};
};

} // namespace Kel
