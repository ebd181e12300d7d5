#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A skill's picture in the frame of its grade, with its level: the piece <skill-icon>.
class SkillIcon : public OBJ {
public:
    /// 0 or less for an empty slot.
    int ID = 0;

    /// At the skill's present level.
    virtual void Set(int _id);
    /// Level 0 shows no text.
    void Set(int _id, int _lv);
    void RefreshLv(int _lv);
    void RefreshLv();
    void SetGrayscale(bool _isGrey) { m_ImageIcon->GetNode().SetGrey(_isGrey); }

private:
    Child<Image> m_ImageIcon{this, "Emblem"};
    Child<Image> m_ImageFrame{this, "Frame"};
    Child<Text> m_TextLv{this, "SkillLv"};
};

} // namespace Kel
