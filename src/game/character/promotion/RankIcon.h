#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// The badge of a promotion rank: the piece <rank-icon>.
class RankIcon : public OBJ {
public:
    void Set(int _id);

private:
    Child<Image> m_ImageIcon{this, "."};
};

} // namespace Kel
