#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// An on/off switch with the looks "On" and "Off". A button on the same node flips it.
class UIButtonToggle : public OBJ {
public:
    bool IsOn = false;

    /// Calls back, also when nothing changes.
    void Set(bool _on);
    void Set(bool _on, Callback<void(bool)> _onClick);
    void SetOnClick(Callback<void(bool)> _onClick) { m_onClick = std::move(_onClick); }
    void Click() { Set(!IsOn); }

private:
    void OnLoad(const Element& _element) override;

    Child<Node> m_onObj{this, "On", OPTIONAL};
    Child<Node> m_offObj{this, "Off", OPTIONAL};
    Callback<void(bool)> m_onClick;
};

} // namespace Kel
