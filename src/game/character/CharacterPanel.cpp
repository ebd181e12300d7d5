/*
 * Routes clicks on the panel's tabs and buttons either to a page or to a popup. ClickTab serves
 * callers that hold a tab index, and shares ClickTraining and ClickClass with the buttons, so the
 * same conditions guard both ways in.
 */
#include "game/character/CharacterPanel.h"

#include "game/character/CharacterBattles.h"
#include "game/character/CharacterScreens.h"
#include "game/character/classes/PopupPlayerClass.h"
#include "game/character/promotion/PopupPlayerPromotionOpt.h"
#include "game/character/training/PopupTraining.h"
#include "game/data/Balance.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

KEL_COMPONENT(CharacterPanel)

void CharacterPanel::OnLoad(const Element& _element)
{
    ExpandablePanel::OnLoad(_element);
    OnClick("Training", &CharacterPanel::ClickTraining);
    OnClick("Class", &CharacterPanel::ClickClass);
    OnClick("PromotionPage/Bonus", &CharacterPanel::ClickPromotionOpt);
}

void CharacterPanel::OnCreate()
{
    Instance = this;
    // Starts on the first page. The callback keeps the account block visible for indices 0 and 1
    // and hides it from promotion, index 2, onwards.
    m_UIButtonTab->Set(ToInt(eTabType::reinforce),
                       {this, [this](int _idx) { m_CharacterExpPanel->SetActive(_idx <= ToInt(eTabType::growth)); }});
}

void CharacterPanel::OnEnable()
{
    ExpandablePanel::OnEnable();
    RefreshLockers(GetNode());
}

void CharacterPanel::ClickTab(int _idx)
{
    // Training and class have no page, so they never reach the tab control.
    const auto tab = static_cast<eTabType>(_idx);
    if (tab == eTabType::training)
        ClickTraining();
    else if (tab == eTabType::player_class)
        ClickClass();
    else if (tab != eTabType::promotion || ContentsMap::IsOpen(eContentsType::player_promotion))
        m_UIButtonTab->Set(_idx);
}

void CharacterPanel::ClickTraining()
{
    if (ContentsMap::IsOpen(eContentsType::training) && RequireStageBattle())
        Popup::Make<PopupTraining>().Show();
}

void CharacterPanel::ClickClass()
{
    // The checks stop at the first that fails, so the level toast appears only if the other two
    // passed.
    if (ContentsMap::IsOpen(eContentsType::player_class) && RequireStageBattle() &&
        RequireLv(Balance::GetValue(eBalanceType::class_open_lv)))
        Popup::Make<PopupPlayerClass>().Show();
}

void CharacterPanel::ClickPromotionOpt()
{
    // Unlike the popups above, this one is refused only during training.
    if (GetRunningBattle() == eBattleType::training)
        ToastNotInThisBattle();
    else
        Popup::Make<PopupPlayerPromotionOpt>().Show();
}

} // namespace Kel
