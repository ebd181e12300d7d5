#pragma once

#include "game/ui/buttons/UIButtonToggle.h"

namespace Kel {

/// The base of the bottom menu's panels that can grow over the battle view. Its layout has the node "Root", whose top
/// edge moves, and may have the switch "Expand". It remembers its size while it is hidden.
class ExpandablePanel : public OBJ {
public:
    Callback<void(bool)> ExpandPanelListener;

    virtual void SetExpandPanel(bool _b);
    void ClickExpandPanel() { SetExpandPanel(!m_isExpandPanel); }
    bool IsExpandPanel() const { return m_isExpandPanel; }

protected:
    void OnEnable() override { SetExpandPanel(m_isExpandPanel); }

    Child<Node> m_RectTransformRoot{this, "Root"};
    bool m_isExpandPanel = false;

private:
    Child<UIButtonToggle> m_UIButtonToggle{this, "Expand", OPTIONAL};
};

} // namespace Kel
