#include "engine/scene/Canvas.h"

namespace Kel {

KEL_ELEMENT("canvas", Canvas)

void Canvas::OnLoad(const Element& _element)
{
    SortingGroup::OnLoad(_element);
    if (!GetNode().GetParent()->GetComponentInParent<Canvas>())
        GetNode().SetScale(1 / PIXELS_PER_UNIT);
}

} // namespace Kel
