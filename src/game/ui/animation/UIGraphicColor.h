#pragma once

#include "engine/scene/Graphic.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Tints the graphics at and below its node, hidden ones too, relative to the colours that the layout gave them.
class UIGraphicColor : public OBJ {
public:
    void SetColor(Color _color);

protected:
    void OnLoad(const Element& _element) override;

    std::vector<std::pair<Ref<Graphic>, Color>> m_srcColors;
};

/// Gives the images at and below its node one colour in place of their own, as for a silhouette.
class UIImageColorChanger : public UIGraphicColor {
public:
    void SetColor(Color _color);
    void SetOriginColor() { UIGraphicColor::SetColor({}); }
};

} // namespace Kel
