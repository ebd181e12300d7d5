/*
 * Applies the state to the switch, then to the top edge, then tells the listener; enabling the
 * panel repeats all of it.
 */
#include "game/ui/panels/ExpandablePanel.h"

#include "game/battle/skills/SkillMgr.h"

namespace Kel {

void ExpandablePanel::SetExpandPanel(bool _b)
{
    m_isExpandPanel = _b;
    if (m_UIButtonToggle) {
        m_UIButtonToggle->Set(_b, nullptr);
        m_UIButtonToggle->SetOnClick({this, [this](bool _isOn) { SetExpandPanel(_isOn); }});
    }
    // Without a SkillMgr the edge stays where it is.
    if (SkillMgr::Instance)
        m_RectTransformRoot->SetOffsetMax({0, -SkillMgr::Instance->SetExpandPanel(_b)});
    ExpandPanelListener(_b);
}

} // namespace Kel
