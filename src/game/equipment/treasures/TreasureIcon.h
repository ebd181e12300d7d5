#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// An image that shows a treasure.
class TreasureIcon : public OBJ {
public:
    void Set(int _id);

private:
    Child<Image> m_ImageIcon{this, "."};
};

} // namespace Kel
