/*
 * Drives the guide button: it shows the current step, and a tap either claims that step or leads
 * to the menu, popup or battle control where it is done. Guide holds the state, and the button
 * reads the current id afresh on each refresh and tap. Progress events redraw the text and the
 * glow while the button is enabled; a claim redraws the reward as well. Restore brings the button
 * back in line after the save has been replaced.
 */
#include "game/missions/guide/GuideButton.h"

#include "engine/records/Format.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/core/Localize.h"
#include "game/data/DataMgr.h"
#include "game/data/User.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/rewards/MissionReward.h"
#include "game/online/chat/ChatPanel.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/shell/menus/MenuTop.h"

namespace Kel {

KEL_COMPONENT(GuideButton)

namespace {

/// The guide as the log collector knows it.
constexpr std::string_view TRACK_NAME = "DemonSupply";

void OpenPopup(std::string_view _popupType)
{
    if (_popupType == "quest")
        MenuTop::Instance->ClickQuest();
    else if (_popupType == "option")
        MenuTop::Instance->ClickOption();
    else if (_popupType == "battle_pass")
        MenuTop::Instance->ClickBattlePass();
}

void OpenMenu(const Guide::Book& _step)
{
    // In the order of MenuBottom::eMenuType.
    constexpr std::array<std::string_view, 7> MENUS{"none", "character", "skill", "equip", "crew", "adventure", "shop"};
    // The position in MENUS serves as the enum value: "skill" is at 2 and casts to 2. A name
    // inserted or moved here alone would make steps open the wrong menu.
    const auto menu = std::find(MENUS.begin(), MENUS.end(), _step.menu_type);
    if (menu == MENUS.end())
        return Log::Warning(Format("Guide step {0} names the unknown menu {1}", _step.id, _step.menu_type));
    MenuBottom::Instance->OpenMenu(static_cast<MenuBottom::eMenuType>(menu - MENUS.begin()), _step.menu_sub_tab,
                                   _step.menu_sub_extra_tab, true);
}

/// Null for a mission that no control of the battle screen does.
Node* FindBattleControl(eMissionType _type)
{
    switch (_type) {
    case eMissionType::stage_reached:
    case eMissionType::stage_boss_clear:
        return UIBattleTop::Instance->m_ButtonBossChallenge;
    case eMissionType::passive_skill_tray_changed:
        return &SkillMgr::Instance->GetRectTransformButtonTrayGuide();
    case eMissionType::scroll_buff_show_ads:
        return MenuTop::Instance->RectTransformButtonScrollBuff;
    default:
        return nullptr;
    }
}

void PointAtBattleControl(eMissionType _type)
{
    Node* control = FindBattleControl(_type);
    if (!control || !control->IsActiveInHierarchy())
        return;

    // The step before may have left a panel spread over the battle.
    if (SkillMgr::Instance->IsExpand)
        MenuBottom::Instance->Click(-1);
    GameTouchMgr::Instance().ShowGuideNoti(control);
}

void LeadTo(const Guide::Book& _step)
{
    // Drops the pointer of an earlier tap first, so that none stays behind on the paths that
    // return early.
    GameTouchMgr::Instance().HideGuideNoti();
    // A popup is used just when no menu is named, and it opens even with the chat at full size.
    // Menus and battle hints come after the chat check and are skipped then.
    if (_step.menu_type.empty() && !_step.popup_type.empty())
        return OpenPopup(_step.popup_type);

    if (ChatPanel::IsOpenMaximum())
        return;
    if (_step.menu_type.empty())
        PointAtBattleControl(_step.missionType);
    else
        OpenMenu(_step);
}

} // namespace

void GuideButton::OnLoad(const Element&)
{
    OnClick(".", &GuideButton::Click);
}

void GuideButton::OnCreate()
{
    m_firstStepMarker->SetActive(Guide::GetCurrID() == Guide::GetID(1, 1));
    // Heard while hidden too, since a guide that was complete may be put back in progress.
    SaveBook::Replaced().Add({this, &GuideButton::Restore});
}

void GuideButton::OnEnable()
{
    Localize::Changed().Add({this, &GuideButton::RefreshProgress});
    Guide::ProgressChanged().Add({this, &GuideButton::RefreshProgress});
    // Progress events were not heard while the button was disabled, so everything is redrawn here.
    Refresh();
    // Reports the entry of the current step while no guide record is stored; Claim reports the
    // steps that follow.
    if (!DataMgr::HasKey(Guide::SAVE_KEY()))
        GameReportMgr::AdPerformInfosTrack(eAdActType::entry, TRACK_NAME, Guide::GetCurrID());
}

void GuideButton::OnDisable()
{
    Localize::Changed().RemoveAll(this);
    Guide::ProgressChanged().RemoveAll(this);
}

void GuideButton::Restore()
{
    m_firstStepMarker->SetActive(Guide::GetCurrID() == Guide::GetID(1, 1));
    // Showing it refreshes it.
    if (!GetNode().IsActiveSelf())
        return SetActive(!Guide::IsComplete());
    Refresh();
}

void GuideButton::Refresh()
{
    // A complete guide still has a current id, that of its last claimed step, so this check must
    // come before the drawing.
    if (Guide::IsComplete())
        return SetActive(false);

    RefreshProgress();
    const Guide::Book& step = Guide::GetBook(Guide::GetCurrID());
    m_GoodsCounterReward->Set(step.rewardItemType, Format("x{0}", step.reward_item_amount));
    User::CheckTrackingGuide();
}

void GuideButton::RefreshProgress()
{
    const int id = Guide::GetCurrID();
    m_TextProgress->Set(Guide::GetProgressText(id));
    // The glow is started only when it is idle, so that repeated progress events do not restart
    // it.
    if (!Guide::IsReadyToReward(id))
        m_AnimParticleReadyToReward->Stop();
    else if (!m_AnimParticleReadyToReward->IsPlaying())
        m_AnimParticleReadyToReward->Play();
}

void GuideButton::Click()
{
    m_firstStepMarker->SetActive(false);
    const int id = Guide::GetCurrID();
    if (Guide::IsReadyToReward(id))
        Claim(id);
    else
        LeadTo(Guide::GetBook(id));
}

void GuideButton::Claim(int _id)
{
    // ApplyReward runs as an argument, so the step is claimed and saved, and the next one made
    // current, before the grant starts. _id still names the claimed step in the texts and in the
    // report below.
    GrantMissionReward(Format("마계보급 {0} 보상", _id), Format("DemonSupply_{0}_Reward", _id),
                       Guide::ApplyReward(_id, true));
    Refresh();

    GameReportMgr::AdPerformInfosTrack(eAdActType::complete, TRACK_NAME, _id);
    // After the last step the current id stays where it was, so there is no new entry to report.
    if (!Guide::IsComplete())
        GameReportMgr::AdPerformInfosTrack(eAdActType::entry, TRACK_NAME, Guide::GetCurrID());
}

} // namespace Kel
