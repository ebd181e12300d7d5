#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// The picture of a special move (active) or of a passive skill.
class CrewSkillIcon : public OBJ {
public:
    void Set(bool _active, int _id);

private:
    Child<Image> m_ImageIcon{this, "Icon"};
};

} // namespace Kel
