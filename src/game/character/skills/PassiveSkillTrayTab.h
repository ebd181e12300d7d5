#pragma once

#include "game/data/Kinds.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The three trays, with the chosen one in the colour of a weapon: the piece <passive-tray-tab>.
class PassiveSkillTrayTab : public UIButtonTab {
public:
    void SetWeaponType(eEquipType _weaponType);
};

} // namespace Kel
