/*
 * Registers itself as the shared instance and opens the first tab on creation, then follows battle
 * changes while enabled to keep the lock cover current. The getters pass requests for buttons on
 * to the panels of the tabs.
 */
#include "game/dungeons/hub/AdventurePanel.h"

#include "game/battle/Game.h"
#include "game/core/Global.h"

namespace Kel {

KEL_COMPONENT(AdventurePanel)

void AdventurePanel::OnCreate()
{
    m_instance = this;
    ClickTab(0);
}

void AdventurePanel::OnEnable()
{
    Game::BattleChanged().Add({this, &AdventurePanel::RefreshBattleLock});
    if (Game::Instance)
        Game::Instance->SetSidePanelPosY(-Global::UIPANEL_EXPAND_POS_Y);
    // The battle may have changed while the panel was disabled and not listening, so the cover is
    // set afresh.
    RefreshBattleLock();
}

void AdventurePanel::OnDisable()
{
    Game::BattleChanged().RemoveAll(this);
}

void AdventurePanel::RefreshBattleLock()
{
    // Relies on the order of eBattleType: values up to stage leave the panel uncovered, as does
    // the lack of a game.
    m_battleLockObj->SetActive(Game::Instance && Game::BattleType > eBattleType::stage);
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
