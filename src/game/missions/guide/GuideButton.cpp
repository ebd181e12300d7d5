#include "game/missions/guide/GuideButton.h"

#include "engine/records/Format.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Localize.h"
#include "game/data/DataMgr.h"
#include "game/data/User.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/rewards/MissionReward.h"
#include "game/online/chat/ChatPanel.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(GuideButton)

namespace {

/// The guide as the log collector knows it.
constexpr std::string_view TRACK_NAME = "DemonSupply";

void OpenPopup([[maybe_unused]] std::string_view _popupType)
{
    // pending: "quest" MenuTop::ClickQuest, "option" MenuTop::ClickOption, "battle_pass" MenuTop::ClickBattlePass
}

void OpenMenu([[maybe_unused]] const Guide::Book& _step)
{
    // pending: MenuBottom::OpenMenu(menu_type, menu_sub_tab, menu_sub_extra_tab, true); an unknown menu logs one line
}

void PointAtBattleControl([[maybe_unused]] eMissionType _type)
{
    // pending: GameTouchMgr::ShowGuideNoti on UIBattleTop's boss button, SkillMgr's other tray, MenuTop's scroll buff
}

void LeadTo(const Guide::Book& _step)
{
    GameTouchMgr::Instance().HideGuideNoti();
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
}

void GuideButton::OnEnable()
{
    Localize::Changed().Add({this, &GuideButton::RefreshProgress});
    Guide::ProgressChanged().Add({this, &GuideButton::RefreshProgress});
    Refresh();
    if (!DataMgr::HasKey(Guide::SAVE_KEY()))
        GameReportMgr::AdPerformInfosTrack(eAdActType::entry, TRACK_NAME, Guide::GetCurrID());
}

void GuideButton::OnDisable()
{
    Localize::Changed().RemoveAll(this);
    Guide::ProgressChanged().RemoveAll(this);
}

void GuideButton::Refresh()
{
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
    GrantMissionReward(Format("마계보급 {0} 보상", _id), Format("DemonSupply_{0}_Reward", _id),
                       Guide::ApplyReward(_id, true));
    Refresh();

    GameReportMgr::AdPerformInfosTrack(eAdActType::complete, TRACK_NAME, _id);
    if (!Guide::IsComplete())
        GameReportMgr::AdPerformInfosTrack(eAdActType::entry, TRACK_NAME, Guide::GetCurrID());
}

} // namespace Kel
