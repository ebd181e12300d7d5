#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A weapon type's ratings, as three labelled rows of up to five stars.
class WeaponSelectStat : public OBJ {
public:
    void Set(int _atk, int _spd, int _range);

private:
    Children<Node> m_AtkStars{this, "Attack/Star"};
    Children<Node> m_SpdStars{this, "Speed/Star"};
    Children<Node> m_RangeStars{this, "Range/Star"};
    Children<Text> m_TextNames{this, "Name"};
    Child<Node> m_RectTransformStarRoot{this, "Stars"};
    /// The labels stand on the left of the stars.
    bool m_isLeft = true;
};

} // namespace Kel
