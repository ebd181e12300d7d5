#pragma once

#include "engine/scene/Screen.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Keeps its child "Panel" clear of a display's cut-outs. The optional bars "TopBar" and "BottomBar" cover the rest.
class SafeAreaPanel : public OBJ {
public:
    /// In screen pixels. A window has no cut-outs, so all of it is safe.
    void ResetBound(const Rect& _safeArea = Screen::Bounds());

private:
    void OnEnable() override { ResetBound(); }

    Child<Node> m_rectTransform{this, "Panel"};
    Child<Node> m_ImageTopBg{this, "TopBar", OPTIONAL};
    Child<Node> m_ImageBottomBg{this, "BottomBar", OPTIONAL};
};

} // namespace Kel
