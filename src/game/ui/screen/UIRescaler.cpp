/*
 * Fits the panel over its node at the start and again on each resize.
 */
#include "game/ui/screen/UIRescaler.h"

#include "engine/scene/Screen.h"

namespace Kel {

KEL_COMPONENT(UIRescaler)

void UIRescaler::OnStart()
{
    Refresh();
    Screen::Resized().Add({this, &UIRescaler::Refresh});
}

void UIRescaler::Refresh()
{
    const Node& root = GetNode();
    // The larger ratio wins: a 1000 x 500 panel on a 1200 x 800 node takes 1.6, not 1.2, and
    // overhangs at the sides instead of leaving a gap.
    m_panel->SetScale(std::max(root.GetWidth() / m_panel->GetWidth(), root.GetHeight() / m_panel->GetHeight()));
}

} // namespace Kel
