#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A shade that sweeps away while something cools down: the piece <cool-timer>.
class CoolTimer : public OBJ {
public:
    /// Shows the widget full and empties it in seconds of game time. It stays shown afterwards.
    void StartTimer(float _duration);

private:
    Sequence ProcessTimer(float _duration);

    Child<Image> m_ImageFill{this, "Fill"};
};

} // namespace Kel
