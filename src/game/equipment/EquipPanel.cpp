/*
 * Publishes the panel on creation, refreshes its locks whenever it is enabled and switches tabs on
 * request.
 */
#include "game/equipment/EquipPanel.h"

#include "game/missions/contents/ContentsMap.h"

namespace Kel {

KEL_COMPONENT(EquipPanel)

void EquipPanel::OnCreate()
{
    Instance = this;
    m_UIButtonTab->Set(0);
}

void EquipPanel::OnEnable()
{
    ExpandablePanel::OnEnable();
    for (ContentsLocker* locker : m_ContentsLockers)
        locker->Refresh();
}

void EquipPanel::ClickTab(int _mainTab, int _subTab)
{
    const auto tab = static_cast<eTabType>(_mainTab);
    // Returns before anything changes, so a click on the locked rune tab leaves the current tab
    // selected.
    if (tab == eTabType::rune && !ContentsMap::IsOpen(eContentsType::rune))
        return;
    m_UIButtonTab->Set(_mainTab);
    if (tab == eTabType::relic && _subTab >= 0)
        m_EquipRelicPanel->ClickTab(_subTab);
}

} // namespace Kel
