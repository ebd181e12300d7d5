#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A relic's picture and level: the tag <relic-icon>.
class RelicIcon : public OBJ {
public:
    /// Level 0 shows nothing.
    void Set(int _id, int _lv);

private:
    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Text> m_TextLv{this, "Level"};
};

} // namespace Kel
