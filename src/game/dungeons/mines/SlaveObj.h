#pragma once

#include "engine/animation/Figure.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A worker on a mine's card, who walks between the edge and the mine and may stop there to dig.
class SlaveObj : public OBJ {
public:
    /// Starts somewhere in the yard, to the left or the right of the mine. Both are in the parent's space.
    void Init(const std::string& _figure, Rect _yard, Rect _mine);

private:
    /// Only those in the foreground dig.
    bool IsEnableMiningPos() const;
    Sequence ProcessWalk(float _outerX, float _mineX);
    Sequence ProcessWalkTo(float _x, float _speed);

    Child<Figure> m_Figure{this, "."};
};

} // namespace Kel
