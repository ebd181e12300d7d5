/*
 * Lets ScrollView handle a drag event first, then updates IsDraging, so the callbacks see the new
 * state.
 */
#include "game/ui/lists/UIScrollView.h"

namespace Kel {

KEL_COMPONENT(UIScrollView)

void UIScrollView::OnBeginDrag(Vec2 _point)
{
    ScrollView::OnBeginDrag(_point);
    IsDraging = true;
    OnBeginDragCallback();
}

void UIScrollView::OnEndDrag()
{
    ScrollView::OnEndDrag();
    IsDraging = false;
    OnEndDragCallback();
}

} // namespace Kel
