/*
 * Switches between the list of relics and the list of treasures according to the selected sub-tab.
 * Enabling the panel, clicking a tab and changing the language all lead to Refresh, which reads
 * the tab's IDX and fills the matching list. Filling the relic list first runs the diamond
 * exchange, so opening this panel can change saved data and bring up a popup.
 */
#include "game/equipment/relics/EquipRelicPanel.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Localize.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/relics/ScrollItemRelic.h"
#include "game/equipment/treasures/ScrollItemTreasure.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

KEL_COMPONENT(EquipRelicPanel)

void EquipRelicPanel::OnCreate()
{
    // Selected before the callback is attached, so this first choice cannot reach Refresh through
    // it.
    m_UIButtonTab->Set(0);
    m_UIButtonTab->SetOnClick({this, [this](int) { Refresh(); }});
}

void EquipRelicPanel::OnEnable()
{
    Refresh();
    for (ContentsLocker* locker : m_ContentsLockers)
        locker->Refresh();
    Localize::Changed().Add({this, &EquipRelicPanel::Refresh});
}

void EquipRelicPanel::OnDisable()
{
    Localize::Changed().RemoveAll(this);
}

void EquipRelicPanel::ClickTab(int _idx)
{
    if (_idx <= 0 || ContentsMap::IsOpen(eContentsType::treasure))
        m_UIButtonTab->Set(_idx);
}

void EquipRelicPanel::Refresh()
{
    if (m_UIButtonTab->IDX <= 0)
        InitRelic();
    else
        InitTreasure();
}

void EquipRelicPanel::InitRelic()
{
    // Converting first lets the rows show the pieces that are left.
    Relic::CheckExchangeDia();
    m_relics->Set<ScrollItemRelic>(Relic::MAX_BOOK_CNT(), [](ScrollItemRelic& _row) { _row.Set(_row.IDX + 1); });
}

void EquipRelicPanel::InitTreasure()
{
    m_treasures->Set<ScrollItemTreasure>(Treasure::MAX_BOOK_CNT(),
                                         [](ScrollItemTreasure& _row) { _row.Set(_row.IDX + 1); });
}

void EquipRelicPanel::ShowGuideNotiRelicLvupButton()
{
    // Looks at pieces alone, not levels: CheckExchangeDia empties the relics at their top level,
    // whose button is hidden.
    for (int id = 1; id <= Relic::MAX_BOOK_CNT(); ++id) {
        if (Relic::GetCount(id) <= 0)
            continue;
        m_relics->StopMovement();
        // Row 0 holds relic 1, so relic 4 is reached by scrolling three row heights.
        m_relics->SetContentPos(m_relics->GetItemOffsetY() * (id - 1));
        if (const ScrollItemRelic* row = m_relics->FindItem<ScrollItemRelic>(id))
            GameTouchMgr::Instance().ShowGuideNoti(row->RectTransformButtonLvup(), row->RectTransformButtonLvup());
        return;
    }
}

} // namespace Kel
