#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"
#include "game/ui/widgets/GradeStar.h"

namespace Kel {

/// An item's picture on the card of its rank, with its stars and level: the tag <equip-card>.
class EquipCard : public OBJ {
public:
    int ID = 0;

    void Set(int _id, int _lv = 0);
    /// Level 0 shows nothing.
    void SetLv(int _lv);
    /// Darkens the card of an item that is not owned.
    void SetDimmed(bool _isDimmed);

private:
    Child<Image> m_ImageFrameBg{this, "Ground"};
    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Image> m_ImageFrame{this, "Frame"};
    Child<Text> m_TextLv{this, "Level"};
    Child<GradeStar> m_GradeStar{this, "Stars"};
};

} // namespace Kel
