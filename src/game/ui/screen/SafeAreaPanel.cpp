/*
 * Anchors the panel to the safe area as fractions of the screen, and sizes the bars to the strips
 * above and below it.
 */
#include "game/ui/screen/SafeAreaPanel.h"

namespace Kel {

KEL_COMPONENT(SafeAreaPanel)

void SafeAreaPanel::ResetBound(const Rect& _safeArea)
{
    const Vec2 size = Screen::Size();
    // On a screen 2000 high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95 and two bars
    // of 100.
    m_rectTransform->SetAnchors({_safeArea.min.x / size.x, _safeArea.min.y / size.y},
                                {_safeArea.max.x / size.x, _safeArea.max.y / size.y});
    if (m_ImageTopBg)
        m_ImageTopBg->SetHeight(size.y - _safeArea.max.y);
    if (m_ImageBottomBg)
        m_ImageBottomBg->SetHeight(_safeArea.min.y);
}

} // namespace Kel
