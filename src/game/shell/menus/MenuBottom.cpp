/*
 * Switches the tab bar between its panels and the bare battle. Taps, OpenMenu and RefreshLayout
 * all go through SelectMenu, which hides the old panel, records CurrMenuType, shows or builds the
 * new panel and raises MenuChanged. OpenMenu then leaves the choice of page and the guide's hand
 * to a sequence, which checks after each wait that the tab is still the one asked for.
 */
#include "game/shell/menus/MenuBottom.h"

#include "engine/scene/Layout.h"
#include "engine/ui/Button.h"
#include "game/battle/Game.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/CharacterPanel.h"
#include "game/dungeons/hub/AdventurePanel.h"
#include "game/equipment/EquipPanel.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/summon/store/ShopPanel.h"

namespace Kel {

KEL_COMPONENT(MenuBottom)

namespace {

/// By tab.
constexpr std::array PANEL_LAYOUTS{"Panel/CharacterPanel", "Panel/SkillPanel",     "Panel/EquipPanel",
                                   "Panel/CrewPanel",      "Panel/AdventurePanel", "Panel/ShopPanel"};

} // namespace

void MenuBottom::OnLoad(const Element&)
{
    Instance = this;
    for (int i = 0; i < m_UIButtonToggles.size(); ++i)
        m_UIButtonToggles[i]->GetNode().Get("Touch").As<Button>().Clicked.Add({this, [this, i] { Click(i); }});
}

void MenuBottom::Click(int _idx)
{
    const auto menu = static_cast<eMenuType>(_idx + 1);
    SelectMenu(menu == CurrMenuType ? eMenuType::none : menu);
}

void MenuBottom::SelectMenu(eMenuType _menuType)
{
    const int tab = ToInt(_menuType) - 1;
    for (int i = 0; i < m_UIButtonToggles.size(); ++i)
        m_UIButtonToggles[i]->Set(i == tab);
    // The slot of none is never filled, so nothing is hidden when no panel was open. Selecting the
    // open menu again, as RefreshLayout does, hides its panel and shows it anew.
    if (Node* open = m_groups[ToInt(CurrMenuType)])
        open->SetActive(false);
    CurrMenuType = _menuType;

    if (_menuType == eMenuType::none) {
        SkillMgr::Instance->ShowGaugeHpMp(true);
        Game::Instance->SetWideBattlePos();
    } else if (Ref<Node>& panel = m_groups[ToInt(_menuType)]) {
        panel->SetActive(true);
    } else {
        // panel refers to the slot in m_groups, so the new panel is kept there and the next
        // opening only shows it.
        panel = &Layout::Instantiate(PANEL_LAYOUTS.at(tab), m_panels);
    }

    if (_menuType == eMenuType::shop)
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::checkinshop_first, AppsFlyerMgr::GetPlayerParam());
    MenuChanged.Raise(_menuType);
}

void MenuBottom::RefreshLayout()
{
    SelectMenu(CurrMenuType);
}

void MenuBottom::OpenMenu(eMenuType _menuType, int _mainTab, int _subTab, bool _showGuideNoti)
{
    if (_menuType == eMenuType::adventure && !ContentsMap::IsOpen(eContentsType::adventure))
        return;
    if (CurrMenuType != _menuType)
        SelectMenu(_menuType);
    // Covers character, skill and equip by their order in the enum; their panels must be
    // ExpandablePanels.
    if (_menuType >= eMenuType::character && _menuType <= eMenuType::equip)
        m_groups[ToInt(_menuType)]->As<ExpandablePanel>().SetExpandPanel(true);
    StartSequence(ProcessWaitForChangePanel(_menuType, _mainTab, _subTab, _showGuideNoti));
}

Sequence MenuBottom::ProcessWaitForChangePanel(eMenuType _menuType, int _mainTab, int _subTab, bool _showGuideNoti)
{
    co_await Wait::EndOfFrame();
    // Without a main tab it ends here, so the guide's hand does not show either, even when asked
    // for.
    if (_mainTab <= 0 || CurrMenuType != _menuType)
        co_return;

    // Read before the page changes, so the hand shown after the next wait is for this mission even
    // if the guide has moved on.
    const eMissionType mission = Guide::GetBook(Guide::GetCurrID()).missionType;
    if (_menuType == eMenuType::character)
        CharacterPanel::Instance->ClickTab(_mainTab - 1);
    else if (_menuType == eMenuType::equip)
        EquipPanel::Instance->ClickTab(_mainTab - 1, _subTab - 1);
    else if (_menuType == eMenuType::adventure)
        AdventurePanel::Instance()->ClickTab(_mainTab - 1);
    else if (_menuType == eMenuType::shop)
        ShopPanel::Instance()->ClickTab(_mainTab - 1, _subTab - 1);

    co_await Wait::EndOfFrame();
    if (_showGuideNoti && CurrMenuType == _menuType)
        ShowGuideNoti(mission);
}

Node& MenuBottom::GetRectTransformEquip() const
{
    // equip is 3, so this is the toggle at index 2.
    return m_UIButtonToggles[ToInt(eMenuType::equip) - 1]->GetNode();
}

} // namespace Kel
