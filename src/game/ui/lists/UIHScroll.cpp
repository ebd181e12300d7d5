#include "game/ui/lists/UIHScroll.h"

namespace Kel {

KEL_COMPONENT(UIHScroll)

} // namespace Kel
