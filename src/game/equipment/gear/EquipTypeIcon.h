#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"
#include "game/data/Kinds.h"

namespace Kel {

/// An image that shows the badge of an equipment type.
class EquipTypeIcon : public OBJ {
public:
    void Set(eEquipType _type);

private:
    Child<Image> m_Image{this, "."};
};

} // namespace Kel
