/*
 * Puts the window's back handler on the key stack when it is enabled, and takes it off when
 * disabled.
 */
#include "game/core/WND.h"

#include "game/core/MobileUtil.h"

namespace Kel {

void WND::OnEnable()
{
    MobileUtil::Instance().PushBackKeyEvent(BackKeyHandler());
}

void WND::OnDisable()
{
    MobileUtil::PopBackKeyEvent(BackKeyHandler());
}

} // namespace Kel
