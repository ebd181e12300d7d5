#include "game/dungeons/hub/AdventurePanel.h"

namespace Kel {

KEL_COMPONENT(AdventurePanel)

void AdventurePanel::OnCreate()
{
    m_instance = this;
    ClickTab(0);
}

void AdventurePanel::OnEnable()
{
    // pending: Game::BattleChanged().Add({this, &AdventurePanel::RefreshBattleLock});
    // pending: Game::Instance->SetSidePanelPosY(-Global::UIPANEL_EXPAND_POS_Y);
    RefreshBattleLock();
}

void AdventurePanel::OnDisable()
{
    // pending: Game::BattleChanged().RemoveAll(this);
}

void AdventurePanel::RefreshBattleLock()
{
    // pending: m_battleLockObj->SetActive(Game::BattleType > eBattleType::stage);
}

Node* AdventurePanel::GetRectTransformAttackEnterButton() const
{
    return m_AdventureAttackPanel->GetRectTransform();
}

Node* AdventurePanel::GetRectTransformGoldSetButton() const
{
    return m_AdventureMinePanel->GetRectTransformGoldSetButton();
}

Node* AdventurePanel::GetRectTransformChallengeSettingButton(eDungeonType _type) const
{
    return m_AdventureChallengePanel->GetRectTransformSettingButton(_type);
}

Node* AdventurePanel::GetRectTransformChallengeEnterButton(eDungeonType _type) const
{
    return m_AdventureChallengePanel->GetRectTransformEnterButton(_type);
}

} // namespace Kel
