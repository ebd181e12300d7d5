/*
 * Scales the outermost canvas so that its contents are measured in pixels, and tells any node
 * which unit applies to it.
 */
#include "engine/scene/Canvas.h"

#include "engine/core/Element.h"

namespace Kel {

KEL_ELEMENT("canvas", Canvas)

void Canvas::OnLoad(const Element& _element)
{
    SortingGroup::OnLoad(_element);
    m_isOverlay = _element.GetBool("overlay");
    // A canvas inside another inherits the scale; applying it again would shrink the contents
    // twice.
    if (!GetNode().GetParent()->GetComponentInParent<Canvas>())
        GetNode().SetScale(1 / PIXELS_PER_UNIT);
}

float Canvas::UnitsPerPixel(const Node& _node)
{
    // The nearest sorting group decides, even if a canvas lies further up.
    for (const Node* node = &_node; node; node = node->GetParent())
        if (const SortingGroup* group = node->GetSortingGroup())
            return group->GetLayer() == LAYER ? 1 : 1 / PIXELS_PER_UNIT;
    return 1 / PIXELS_PER_UNIT;
}

} // namespace Kel
