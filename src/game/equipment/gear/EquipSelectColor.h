#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"
#include "game/data/Kinds.h"

namespace Kel {

/// Gives its image the colour of the equipment type in the attribute "type", a number from 1 to 6.
class EquipSelectColor : public OBJ {
public:
    void Refresh();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override { Refresh(); }

    Child<Image> m_Image{this, "."};
    eEquipType m_weaponType = eEquipType::none;
};

} // namespace Kel
