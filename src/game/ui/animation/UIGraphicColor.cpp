/*
 * Records the graphics and their colours at load and tints from that record, so tints replace each
 * other and do not add up.
 */
#include "game/ui/animation/UIGraphicColor.h"

#include "engine/ui/Text.h"

namespace Kel {

KEL_COMPONENT(UIGraphicColor)
KEL_COMPONENT(UIImageColorChanger)

void UIGraphicColor::OnLoad(const Element&)
{
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>())
        m_srcColors.emplace_back(graphic, graphic->GetColor());
}

void UIGraphicColor::SetColor(Color _color)
{
    // A reference is tested first, as its graphic may be gone since the load.
    for (const auto& [graphic, base] : m_srcColors)
        if (graphic)
            graphic->SetColor(base * _color);
}

void UIImageColorChanger::SetColor(Color _color)
{
    for (const auto& [graphic, base] : m_srcColors)
        if (graphic && !dynamic_cast<Text*>(graphic.Get()))
            graphic->SetColor(_color);
}

} // namespace Kel
