#pragma once

#include "engine/ui/Text.h"
#include "game/ui/widgets/GradeStar.h"

namespace Kel {

/// A class's emblem on the card of its grade, with its stars and level: the piece <class-card>.
class PlayerClassCard : public OBJ {
public:
    int ID = 0;

    void Set(int _id, int _lv);
    /// Level 0 shows no text.
    void SetLv(int _lv);

private:
    Child<Image> m_ImageFrameBg{this, "Ground"};
    Child<Image> m_ImageIcon{this, "Emblem"};
    Child<Image> m_ImageFrame{this, "Frame"};
    Child<Text> m_TextLv{this, "ClassLv"};
    Child<GradeStar> m_GradeStar{this, "Stars"};
};

} // namespace Kel
