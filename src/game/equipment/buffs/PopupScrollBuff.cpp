/*
 * Binds the rows to the scroll ids, row 0 to scroll 1, and refreshes them all through a global
 * timer listener, so that the waiting times keep moving while the popup is shown.
 */
#include "game/equipment/buffs/PopupScrollBuff.h"

#include "game/core/GlobalTimer.h"

namespace Kel {

KEL_COMPONENT(PopupScrollBuff)

void PopupScrollBuff::Show()
{
    Popup::Show(true, nullptr);
    for (int idx = 0; idx < m_rows.size(); ++idx)
        m_rows[idx]->Set(idx + 1);
    GlobalTimer::Instance().AddListener({this, &PopupScrollBuff::Refresh});
}

void PopupScrollBuff::OnStart()
{
    Popup::OnStart();
    m_UnlockCondition->Refresh();
}

void PopupScrollBuff::Refresh()
{
    for (ScrollItemScrollBuff* row : m_rows)
        row->Refresh();
}

} // namespace Kel
