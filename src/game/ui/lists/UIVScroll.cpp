/*
 * Makes components of both vertical lists, whose layout comes from UIScrollList.
 */
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

KEL_COMPONENT(UIVScroll)
KEL_COMPONENT(UIVScrollFixed)

} // namespace Kel
