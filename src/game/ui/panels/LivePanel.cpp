/*
 * Keeps a page subscribed only while it is enabled.
 */
#include "game/ui/panels/LivePanel.h"

#include "game/core/Localize.h"
#include "game/data/User.h"

namespace Kel {

void LivePanel::OnEnable()
{
    Localize::Changed().Add({this, &LivePanel::Refresh});
    User::DayChanged().Add({this, &LivePanel::Refresh});
    Refresh();
}

void LivePanel::OnDisable()
{
    // Needed because each OnEnable adds the handlers again; otherwise every showing would add one
    // more Refresh per change.
    Localize::Changed().RemoveAll(this);
    User::DayChanged().RemoveAll(this);
}

} // namespace Kel
