#pragma once

#include "game/core/OBJ.h"
#include "game/data/ItemData.h"

namespace Kel {

/// Something that lies on the battlefield until the hero reaches it.
class DropItem : public OBJ {
public:
    /// A coin bounces first; anything else lies on the ground at once.
    void Show(Vec2 _spos, float _groundY, bool _bounces, Action _onPickUp);

private:
    Sequence ProcessBound(float _groundY);
    Sequence ProcessUpdate(Action _onPickUp);
};

} // namespace Kel
