#pragma once

#include "game/core/OBJ.h"
#include "game/equipment/crew/roster/ScrollItemCrewCostume.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The member tab of the familiar popup, where the player picks who fights for the type.
class CrewCostumePanel : public OBJ {
    void OnCreate() override;
    void SetRow(ScrollItemCrewCostume& _row);
    void OnMount(int _id);

    Child<UIVScroll> m_UIVScroll{this, "List"};
};

} // namespace Kel
