/*
 * Makes the accessory tab a component; EquipListPanel supplies its behaviour.
 */
#include "game/equipment/gear/EquipAccessoriesPanel.h"

namespace Kel {

KEL_COMPONENT(EquipAccessoriesPanel)

} // namespace Kel
