#pragma once

#include "engine/animation/Figure.h"
#include "game/data/Kinds.h"

namespace Kel {

/// What a hero's figure holds, in the battle and in the interface alike.
class WeaponLook {
public:
    /// The picture of that variant of the weapon, and the glow of a variant that has one. A variant without a picture
    /// shows the first.
    static void Show(Figure& _figure, eEquipType _type, int _order);
};

} // namespace Kel
