#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// The bar of one stat in a potentiality slot.
class PlayerPotentialityGraphItem : public OBJ {
public:
    /// The number takes the colour of a higher grade with every second level.
    void Set(int _point);

private:
    Child<Image> m_ImageFill{this, "Fill"};
    Child<Text> m_TextValue{this, "Point"};
};

} // namespace Kel
