#pragma once

#include "engine/animation/Figure.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A hero standing in the interface: the piece <player-figure>, whose "zoom" gives the size.
class UIPlayerCharacterObj : public OBJ {
public:
    /// The ids may be another player's: an unknown costume or weapon shows the first.
    void Set(int _costumeId, int _weaponId);

private:
    Child<Figure> m_figure{this, "Figure"};
    int m_costumeId = 0;
};

} // namespace Kel
