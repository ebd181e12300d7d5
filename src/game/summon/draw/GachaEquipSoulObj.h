#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// The spark that flies from a card into the chest.
class GachaEquipSoulObj : public OBJ {
public:
    /// Shows the soul, which hides itself when it has arrived.
    void ShowSoulMoveTo(const Node& _target);

private:
    Sequence ProcessMoveTo(Vec2 _target);
};

} // namespace Kel
