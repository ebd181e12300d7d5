#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// A weapon type's ratings, as three rows of up to five stars.
class WeaponSelectStat : public OBJ {
public:
    void Set(int _atk, int _spd, int _range);

private:
    Children<Node> m_AtkStars{this, "Attack/Star"};
    Children<Node> m_SpdStars{this, "Speed/Star"};
    Children<Node> m_RangeStars{this, "Range/Star"};
};

} // namespace Kel
