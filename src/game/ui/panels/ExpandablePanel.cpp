#include "game/ui/panels/ExpandablePanel.h"

namespace Kel {

void ExpandablePanel::SetExpandPanel(bool _b)
{
    m_isExpandPanel = _b;
    if (m_UIButtonToggle) {
        m_UIButtonToggle->Set(_b, nullptr);
        m_UIButtonToggle->SetOnClick({this, [this](bool _isOn) { SetExpandPanel(_isOn); }});
    }
    // pending: with a SkillMgr, m_RectTransformRoot->SetOffsetMax({x, -SkillMgr::Instance->SetExpandPanel(_b)});
    ExpandPanelListener(_b);
}

} // namespace Kel
