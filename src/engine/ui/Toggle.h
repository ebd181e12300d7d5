#pragma once

#include "engine/ui/Button.h"

namespace Kel {

/// A check box: each tap shows or hides its child "Mark".
class Toggle : public Button {
public:
    Event<bool> Changed;

    bool IsOn() const { return m_mark->IsActiveSelf(); }
    /// Raises Changed if the state changes.
    void SetOn(bool _isOn);
    void SetOnWithoutNotify(bool _isOn) { m_mark->SetActive(_isOn); }

    void OnTap() override;

private:
    Child<Node> m_mark{this, "Mark"};
};

} // namespace Kel
