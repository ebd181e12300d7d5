#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// A window: while it is active it is on the back-key stack.
class WND : public OBJ {
public:
    /// The back key, and the layout's buttons with action="back".
    virtual void ClickBack() {}
    /// The window's main forward action, and the layout's buttons with action="next".
    virtual void ClickNext() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The window's entry on the back-key stack.
    Action BackKeyHandler() { return {this, &WND::ClickBack}; }
};

} // namespace Kel
