#pragma once

#include "engine/animation/Figure.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A familiar's living figure inside the interface: the tag <crew-icon>.
class CrewIcon : public OBJ {
public:
    /// Id 0 hides the icon.
    void Set(int _id);

private:
    Child<Figure> m_figure{this, "Figure"};
    int m_id = 0;
};

} // namespace Kel
