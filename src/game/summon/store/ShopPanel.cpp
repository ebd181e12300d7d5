/*
 * Switches between the store's tabs and passes a sub tab on to the panel that has one. OnCreate
 * publishes the instance through which other code reaches ClickTab.
 */
#include "game/summon/store/ShopPanel.h"

#include "game/battle/Game.h"
#include "game/core/Global.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

KEL_COMPONENT(ShopPanel)

void ShopPanel::OnCreate()
{
    m_instance = this;
    m_UIButtonTab->Set(0);
}

void ShopPanel::OnEnable()
{
    m_ExchangeLocker->Refresh();
    // The panel can be enabled while there is no game instance, and then nothing is moved.
    if (Game::Instance)
        Game::Instance->SetSidePanelPosY(-Global::UIPANEL_EXPAND_POS_Y);
}

void ShopPanel::ClickTab(int _tabIdx, int _subIdx)
{
    const auto tab = static_cast<eTabType>(_tabIdx);
    if (tab == eTabType::exchange && !ContentsMap::IsOpen(eContentsType::shop_exchange))
        return;
    m_UIButtonTab->Set(_tabIdx);
    // The main tab has already changed here; only the sub tab is left as it was. For the ancient
    // and exchange tabs a sub index has no effect.
    if (_subIdx < 0)
        return;

    if (tab == eTabType::gacha)
        m_ShopGachaPanel->ClickTab(_subIdx);
    else if (tab == eTabType::package)
        m_ShopPackagePanel->ClickTab(_subIdx);
    else if (tab == eTabType::goods)
        m_ShopGoodsPanel->ClickTab(_subIdx);
}

Node* ShopPanel::GetRectTransformWeaponSummonButton() const
{
    return m_ShopGachaWeaponPanel->GetRectTransformButtonSummon();
}

} // namespace Kel
