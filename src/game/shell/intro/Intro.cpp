/*
 * Plays the intro as one long sequence that awaits smaller ones for lines, flashes and fades,
 * while the knight's walk and the touch prompt run beside it. Besides time, two things drive it:
 * the knight's animation events, which gate the walk, and the player's tap, which hides the arrow
 * that ProcessLines waits on. The end of the story and the skip button both lead to FinishScene1,
 * which stops whatever runs, sets up the account and opens the summon popup. m_isFinished, set
 * there, keeps a late start or a second skip from repeating this.
 */
#include "game/shell/intro/Intro.h"

#include "engine/scene/Screen.h"
#include "game/core/SndMgr.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/online/NetworkMgr.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/Loading.h"
#include "game/shell/intro/EventSequence.h"
#include "game/summon/Summon.h"
#include "game/summon/draw/PopupGachaEquip.h"

namespace Kel {

KEL_COMPONENT(Intro)

namespace {

constexpr std::string_view MUSIC = "BGM_INTRO_1";
constexpr float WALK_SPEED = 200;
constexpr float ARROW_DELAY_SEC = 1;
constexpr float ARROW_GAP = 20;
constexpr float PROMPT_DELAY_SEC = 3;
constexpr float FADE_DELAY_SEC = 0.1f;
constexpr float FADE_SEC = 0.5f;
constexpr float FLASH_ALPHA = 0.6f;

void SetUpAccount()
{
    Mission::IsLock = false;
    Cloud::Clear();
    Cloud::SaveToLocal();
    User::Instance().nickname = NetworkMgr::GetUserNickname();
    User::SetWeaponType(eEquipType::scythe);
    User::SetPortrait(1);
    User::Save(true);

    const int firstWeapon = Equip::GetId(eEquipType::scythe, 1, 1);
    Equip::SetOpenEquipType(eEquipType::scythe);
    Equip::AddCount(firstWeapon, 1);
    Equip::SetMountID(eEquipType::scythe, firstWeapon);
    GameReportMgr::AccountInfos();
}

void EnterGame()
{
    Loading::LoadSceneAsync("Game");
}

} // namespace

void Intro::OnLoad(const Element&)
{
    OnClick("Skip", &Intro::ClickSkip);
}

void Intro::OnStart()
{
    Clock::SetTimeScale(1);
    // A track that is already on is left alone rather than stopped and played again.
    if (!SndMgr::Instance().IsPlayingBgm(MUSIC)) {
        SndMgr::Instance().StopBgm();
        Util::PlayBGM(MUSIC);
    }
    m_Knight->GetAnimator().Fired.Add({this, &Intro::OnAnimEventKnight});
    // Skip is wired in OnLoad, so the intro may be over before it starts.
    if (!m_isFinished)
        StartSequence(ProcessScene1());
}

Sequence Intro::ProcessScene1()
{
    co_await Wait::Seconds(1);
    m_mist->SetActive(true);
    co_await Wait::Seconds(1);
    m_SequenceKnight = StartSequence(ProcessWalkIn());
    co_await ProcessLines(4, 8, "white");

    // Lines read faster than the walk cut it short, and the knight jumps to its place. A walk that
    // ended by itself has called StopKnight already, and a second call would fire "next" again.
    if (m_SequenceKnight) {
        m_SequenceKnight.Stop();
        StopKnight();
    }
    co_await ProcessRedFlash();
    co_await ProcessLines(10, 11, "white");

    Util::PlaySFX("SFX_INTRO_FALLDOWN");
    m_Knight->GetAnimator().SetTrigger("next");
    co_await Wait::Seconds(1.5f);
    co_await ProcessLines(13, 13, "white");

    co_await ProcessRedFlash();
    Util::PlaySFX("SFX_INTRO_POWER_1");
    m_Corruption->SetActive(true);
    co_await Wait::Seconds(1);
    co_await ProcessLines(16, 20, "shortfall");

    co_await ProcessTransformation();
    co_await ProcessLines(22, 26, "white");

    Util::PlaySFX("SFX_INTRO_REDSUN");
    m_bloodMoon->SetActive(true);
    co_await ProcessFade(m_darkOverlay.Get(), 0, 1);
    FinishScene1();
}

Sequence Intro::ProcessLines(int _firstStep, int _lastStep, const char* _color)
{
    m_DotText->SetActive(true);
    m_DotText->SetColor(_color);
    // The counter is a member, so that GetStep tells the current step. A step without text types
    // nothing but still waits for its tap.
    for (m_Step = _firstStep; m_Step <= _lastStep; ++m_Step) {
        const std::string line = EventSequence::GetText(SCENE_ID, m_Step);
        co_await m_DotText->PlayAsync(line);
        co_await Wait::Seconds(ARROW_DELAY_SEC);

        m_GameObjectArrow->SetPosition(m_DotText->GetLastWordAnchoPos() + Vec2{ARROW_GAP, 0});
        m_GameObjectArrow->SetActive(true);
        SequenceHandle prompt = StartSequence(ProcessTouchMsg());
        // ClickNext hides the arrow, which ends this wait. A tap while the line is still typing
        // finds the arrow hidden already and so skips nothing.
        co_await Wait::While([this] { return m_GameObjectArrow->IsActiveSelf(); });
        // A tap within three seconds leaves the prompt pending; unless stopped, it would appear
        // during a later line.
        prompt.Stop();
        m_GameObjectTouchMsg->SetActive(false);
    }
    m_DotText->SetActive(false);
}

Sequence Intro::ProcessTouchMsg()
{
    co_await Wait::Seconds(PROMPT_DELAY_SEC);
    m_GameObjectTouchMsg->SetActive(true);
}

void Intro::ClickNext()
{
    m_GameObjectArrow->SetActive(false);
}

void Intro::OnAnimEventKnight(std::string_view _event, std::string_view)
{
    // Stays true from walk_start to walk_stop; other events leave it as it was.
    m_isWalking = _event == "walk_start" || (m_isWalking && _event != "walk_stop");
    if (_event == "walk_start")
        Util::PlaySFX("SFX_INTRO_STEP");
}

Sequence Intro::ProcessWalkIn()
{
    Node& knight = m_Knight->GetNode();
    knight.SetActive(true);
    knight.SetPositionX(Screen::Size().x / 2);
    m_Knight->GetAnimator().Play("walk");
    while (knight.GetPosition().x > 0) {
        // Holds the knight still between strides. On a screen 1000 wide it starts at 500 and needs
        // 2.5 seconds of movement at 200 a second.
        co_await Wait::Until([this] { return m_isWalking; });
        knight.SetPositionX(knight.GetPosition().x - WALK_SPEED * FRAME_DELTA_TIME_FOR_SCALE());
    }
    StopKnight();
}

void Intro::StopKnight()
{
    // The last step of the walk can overshoot below 0, and a walk cut short is still above it.
    m_Knight->GetNode().SetPositionX(0);
    m_Knight->GetAnimator().SetTrigger("next");
}

Sequence Intro::ProcessTransformation()
{
    Util::PlaySFX("SFX_INTRO_POWER_2");
    m_Corruption->SetActive(false);
    m_Knight->GetAnimator().SetTrigger("next");
    co_await Wait::Seconds(3.5f);
    m_Knight->SetActive(false);
    m_Darklord->SetActive(true);
    m_Darklord->GetAnimator().Play("anger");
}

Sequence Intro::ProcessRedFlash()
{
    Util::PlaySFX("SFX_INTRO_REDSUN");
    co_await ProcessFade(m_flashOverlay.Get(), FLASH_ALPHA, 0);
    m_flashOverlay->SetActive(false);
}

Sequence Intro::ProcessFade(Ref<Node> _overlay, float _from, float _to)
{
    _overlay->SetActive(true);
    _overlay->SetAlpha(_from);
    co_await Wait::Seconds(FADE_DELAY_SEC);
    for (float time = 0; time < FADE_SEC; time += FRAME_DELTA_TIME_FOR_SCALE()) {
        _overlay->SetAlpha(Lerp(_from, _to, time / FADE_SEC));
        co_await Wait::Frame();
    }
    // The loop ends before the ratio reaches 1, so the exact end value is set here.
    _overlay->SetAlpha(_to);
}

void Intro::ClickSkip()
{
    if (m_isFinished)
        return;
    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam();
    params["intro_scene_id"] = std::to_string(SCENE_ID);
    AppsFlyerMgr::SendEvent(eEVENT_TYPE::tutorial_skip, params);
    FinishScene1();
}

void Intro::FinishScene1()
{
    m_isFinished = true;
    // Comes before the nodes are set below, so that no fade or walk still running changes them
    // afterwards.
    StopAllSequences();
    m_Knight->SetActive(false);
    m_darkOverlay->SetActive(true);
    m_darkOverlay->SetAlpha(1);

    SetUpAccount();
    PopupGachaEquip& summon = Popup::Make<PopupGachaEquip>();
    summon.IsClickHide = false;
    summon.Show(PopupGachaEquip::eTitleType::intro, {eEquipType::scythe}, Summon::GRAND_CNT, nullptr, &EnterGame);
}

} // namespace Kel
