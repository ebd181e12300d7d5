#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A running scroll on the top menu. Its countdown is what uses up the scroll's time.
class ScrollBuffIcon : public OBJ {
public:
    int ID = 0;

    /// Id 0 hides the icon.
    void Set(int _id);
    /// Takes the seconds off the scroll. True when it has run out.
    bool RefreshDuration(float _delta);

private:
    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Text> m_TextTime{this, "Time"};
};

} // namespace Kel
