#pragma once

#include "engine/ui/Button.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Gives the button on its node three looks: in its own colour, grey, and grey with "Max" shown in place of "Normal".
class UIButtonLvup : public OBJ {
public:
    enum class eStatus : uint8_t { on, off, max };

    eStatus GetStatus() const { return m_status; }
    /// Only "on" takes touches.
    void SetStatus(eStatus _status);

private:
    Child<Button> m_Button{this, "."};
    Child<Node> m_GameObjectNormal{this, "Normal", OPTIONAL};
    Child<Node> m_GameObjectMax{this, "Max", OPTIONAL};
    eStatus m_status = eStatus::on;
};

} // namespace Kel
