/*
 * Shows one potentiality slot per tab and lets the player roll it for dragon dust or reset it. A
 * roll checks the price first and a reset goes through a popup of its own; both then end in
 * FinishChange, which saves, counts the mission, and redraws this popup and the screen that opened
 * it. Show must come before any change, since it stores the callback that FinishChange calls.
 */
#include "game/character/growth/PopupPlayerPotentiality.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/character/CharacterScreens.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/growth/PlayerPotentiality.h"
#include "game/character/growth/PopupPlayerPotentialityReset.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/PopupInfo.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerPotentiality)

namespace {

constexpr int TEXT_ROLL = 1034;
constexpr int TEXT_TITLE = 1052;
constexpr int TEXT_INFO = 1053;

} // namespace

void PopupPlayerPotentiality::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Roll", &PopupPlayerPotentiality::ClickLvup);
    OnClick("Reset", &PopupPlayerPotentiality::ClickReset);
    OnClick("Info", &PopupPlayerPotentiality::ClickInfo);
}

void PopupPlayerPotentiality::Show(Action _onRefresh, Action _onClose)
{
    m_onRefresh = std::move(_onRefresh);
    m_UIButtonTab->Set(0, {this, &PopupPlayerPotentiality::Refresh});
    Popup::Show(false, std::move(_onClose));
}

void PopupPlayerPotentiality::OnShow()
{
    const eMissionType mission = Guide::GetCurrMissionType();
    // The guide points at the roll button for the reset mission too.
    if (mission == eMissionType::use_player_potential || mission == eMissionType::reset_player_potential)
        GameTouchMgr::Instance().ShowGuideNoti(m_RectTransformButtonLvup);
}

void PopupPlayerPotentiality::Refresh(int _idx)
{
    // Tabs count from 0 and slots from 1.
    const int slot = _idx + 1;
    for (int i = 0; i < PlayerPotentiality::MAX_STAT_CNT; ++i) {
        const int id = i + 1;
        m_ImageIcons[i]->SetSprite(Format("icons/{0}", PlayerGrowth::GetBook(id).statType));
        m_TextNames[i]->Set(PlayerGrowth::GetName(id));
        m_PlayerPotentialityGraphItems[i]->Set(PlayerPotentiality::GetLv(slot, id));
        // The total runs over all slots, so it is the same on every tab. Its limit of 50 is 5
        // slots of 10 levels, and must be changed along with those constants.
        m_TextTotalLvs[i]->Set(Format("{0}/50", PlayerPotentiality::GetTotalLv(id)));
        m_TextStats[i]->Set(Format("{0:0.##}", PlayerGrowth::GetLvupValue(id)));
    }

    const int usedCnt = PlayerPotentiality::GetUsedCnt(slot);
    // Hiding the button after the fourth roll is what keeps to the limit, as neither ClickLvup nor
    // Roll checks the count.
    const bool canRoll = usedCnt < PlayerPotentiality::MAX_SLOT_LVUP_CNT;
    m_RectTransformButtonLvup->SetActive(canRoll);
    m_usedUp->SetActive(!canRoll);
    m_GoodsCounterLvupPrice->Set(eItemType::dragon_dust, PlayerPotentiality::GetLvupDragonDust(slot));
    m_TextLvupProgress->Set(
        Format("{0} ({1}/{2})", Localize::Get(TEXT_ROLL), usedCnt, PlayerPotentiality::MAX_SLOT_LVUP_CNT));
}

void PopupPlayerPotentiality::ClickLvup()
{
    const ItemData price(eItemType::dragon_dust, PlayerPotentiality::GetLvupDragonDust(GetSlot()));
    // If the check fails, nothing is rolled, saved or reported.
    if (!Item::Check("잠재력 개방", price.type, price.amount, true, true))
        return;
    PlayerPotentiality::Roll(GetSlot());
    FinishChange(eMissionType::use_player_potential, "SFX_UI_013");
    GameReportMgr::VMoneyChangeInfos(price, eFlowType::out, eMoneyChangeType::upgrade, "Potential_Upgrade");
}

void PopupPlayerPotentiality::ClickReset()
{
    Popup::Make<PopupPlayerPotentialityReset>().Show({this, &PopupPlayerPotentiality::ApplyReset}, nullptr);
}

void PopupPlayerPotentiality::ApplyReset()
{
    // Runs as the callback of the reset popup and applies to the slot of the tab selected here.
    PlayerPotentiality::Reset(GetSlot());
    FinishChange(eMissionType::reset_player_potential, SFX_PURCHASE);
}

void PopupPlayerPotentiality::FinishChange(eMissionType _mission, std::string_view _sound)
{
    PlayerPotentiality::Save(true);
    Mission::AddProgress(_mission, 1);
    Mission::Save(true);
    // Refresh takes the tab index, not the slot number. It comes after the change, so bars, totals
    // and the roll count show the new state.
    Refresh(m_UIButtonTab->IDX);
    // The opener shows values that depend on potentiality, as the rows of the growth panel do, and
    // has to redraw them.
    m_onRefresh();
    Util::PlaySFX(_sound);
}

void PopupPlayerPotentiality::ClickInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_TITLE), Localize::Get(TEXT_INFO));
}

} // namespace Kel
