/*
 * Does the battle's recurring work away from the fighting: the one-second timer with its periodic
 * saves, the offline reward, the notices, the payback and the music. UpdateTimer feeds
 * SavePeriodically, which keeps one clock for local saves and one for uploads. A resume runs
 * ProcessCheckOfflineReward, and m_isCheckOffline keeps the timer from stamping the time until
 * that check is done. Notices run as a chain: attendance, then the notice popup, then the payback,
 * then the shop's conditions.
 */
#include "game/battle/Game.h"

#include "engine/records/Format.h"
#include "engine/scene/Scene.h"
#include "game/core/Math.h"
#include "game/core/SndMgr.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/data/Saved.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/missions/Mission.h"
#include "game/missions/attendance/PopupAttendance.h"
#include "game/missions/offline/PopupOfflineReward.h"
#include "game/online/NetworkMgr.h"
#include "game/online/notices/PopupNotice.h"
#include "game/summon/Summon.h"
#include "game/summon/levels/PopupPayBack.h"
#include "game/summon/store/Shop.h"

namespace Kel {

namespace {

constexpr double LOCAL_SAVE_SECONDS = 60;
constexpr double UPLOAD_SECONDS = 300;
constexpr int BACKUP_DELAY_SECONDS = 5;
constexpr float OFFLINE_CHECK_DELAY = 1;
constexpr int MAIN_THEME_CNT = 6;

/// Whether the period has passed, which starts the next one. The first call starts the first.
bool TakePeriod(double& _start, double _seconds)
{
    if (_start <= 0)
        _start = Clock::RealTime();
    if (Clock::RealTime() < _start + _seconds)
        return false;
    // The next period counts from now, not from when the last one ended, so a long gap yields one
    // save instead of a burst. With 60 seconds, a call 200 seconds after the start returns true
    // once, and the next is due at 260.
    _start = Clock::RealTime();
    return true;
}

void SaveProgress(bool _upload)
{
    User::Save(_upload);
    Mission::Save(_upload);
    // And whatever changed since its last save: the battle pays into the wallet, the gear and the masteries as it goes,
    // and a stage boss retried and lost comes to no other save.
    SaveBook::SaveChanged(_upload);
}

void StampTime()
{
    User::Instance().offline_ticks = NetworkMgr::UtcTime().Ticks;
}

} // namespace

// Adds one second of play per call, so it relies on being called once a second. While paused or at
// time scale zero, neither play time nor the save clocks are looked at.
void Game::UpdateTimer()
{
    if (IsPause || Clock::TimeScale() <= 0)
        return;
    Mission::AddProgress(eMissionType::play_sec, 1);
    if (User::CheckResetTime()) {
        PopupAttendance* open = Scene::Find<PopupAttendance>();
        (open ? *open : Popup::Make<PopupAttendance>()).Show(Action(this, &Game::CheckShowPopupNotice));
        // Returning here skips the stamp and the saves for this tick only; the save clocks measure
        // elapsed time, so a save that is due happens on the next call.
        NetworkMgr::Instance().UpdateBackupData(BACKUP_DELAY_SECONDS);
        return;
    }
    // While the check is pending, the old stamp is still needed to work out the time away;
    // stamping now would wipe that time out.
    if (m_isCheckOffline)
        StampTime();
    SavePeriodically();
}

void Game::SavePeriodically()
{
    // Both periods are taken up front so that both clocks move on. When both are due there is a
    // single save, with upload.
    const bool uploads = TakePeriod(m_SaveTimeFor5Minute, UPLOAD_SECONDS);
    const bool saves = TakePeriod(m_SaveTimeFor1Minute, LOCAL_SAVE_SECONDS);
    // The scroll buffs go up at every save; first, before the save of all that changed takes them to the device alone.
    if (saves && ScrollBuff::IsDirty)
        ScrollBuff::Save(true);
    if (uploads || saves)
        SaveProgress(uploads);
}

void Game::OnPause(bool _isPaused)
{
    m_isCheckOffline = false;
    if (!_isPaused)
        StartOfflineCheck();
}

void Game::StartOfflineCheck()
{
    // Stops an earlier check still waiting, so that quick pauses and resumes don't leave two
    // running.
    m_lasting->Stop();
    m_lasting->StartSequence(ProcessCheckOfflineReward());
}

Sequence Game::ProcessCheckOfflineReward()
{
    m_isCheckOffline = false;
    // The time away is counted once the player is back at the game.
    co_await Wait::Until([] { return Scene::HasFocus(); });
    co_await Wait::Seconds(OFFLINE_CHECK_DELAY);
    // The minutes must be worked out before StampTime overwrites the moment they are counted from.
    User::CheckOfflineMinute();
    StampTime();

    const bool isDue = User::GetOfflineMinute() > 0;
    // Saves only when the button is about to appear; a later return with the reward still
    // unclaimed doesn't save here again.
    if (isDue && !m_buttonOfflineGold->IsActiveSelf())
        User::Save(true);
    m_buttonOfflineGold->SetActive(isDue);
    // An open popup was given the minutes of an earlier check, so it is closed rather than left
    // showing an old count.
    if (PopupOfflineReward* open = Scene::Find<PopupOfflineReward>())
        open->Hide();
    m_isCheckOffline = true;
}

void Game::ClickOfflineReward()
{
    if (const auto minutes = static_cast<int>(User::GetOfflineMinute()); minutes > 0)
        Popup::Make<PopupOfflineReward>().Show(minutes, {this, [this] { m_buttonOfflineGold->SetActive(false); }});
}

void Game::CheckShowPopupNotice()
{
    m_PopupNoticeSequence.Stop();
    m_PopupNoticeSequence = StartSequence(ProcessPopupNotice());
}

Sequence Game::ProcessPopupNotice()
{
    co_await Wait::EndOfFrame();
    const Ref<PopupAttendance> attendance = Scene::Find<PopupAttendance>();
    co_await Wait::While([&] { return attendance && attendance->IsActive(); });
    if (User::Instance().is_show_notice_popup) {
        // The flag is shared because this sequence can be stopped by CheckShowPopupNotice while
        // the popup still holds the callback.
        const auto isClosed = std::make_shared<bool>(false);
        PopupNotice::CheckShow(true, [isClosed] { *isClosed = true; });
        co_await Wait::Until([&] { return *isClosed; });
    }
    co_await ProcessPayback();
    Shop::CheckOpenConditions();
}

Sequence Game::ProcessPayback()
{
    // Sets the flag whatever the payback turns out to be, and saves it before the dia are added,
    // so an interruption between the two cannot lead to a second payment.
    if (std::exchange(User::Instance().is_equip_summon_payback_rewarded, true))
        co_return;
    User::Save(true);
    const BigInteger dia = Summon::GetPayback();
    if (dia <= 0)
        co_return;

    Item::Add("페이백 이벤트", eItemType::dia, dia);
    Item::Save(true);
    const Ref<PopupPayBack> popup = &Popup::Make<PopupPayBack>();
    popup->Show(dia, nullptr);
    co_await Wait::While([&] { return popup && popup->IsActive(); });
}

void Game::PlayBgm()
{
    using enum eBattleType;
    std::string name;
    if (BattleType == stage_boss || BattleType == promotion || BattleType == training)
        name = "BGM_BOSS";
    else if (BattleType >= ancient_labyrinth && BattleType <= hero_attack)
        name = Format("BGM_D{0}", ToInt(BattleType) - ToInt(ancient_labyrinth) + 1);
    else
        name = ChooseMainTheme();

    if (SndMgr::Instance().IsPlayingBgm(name))
        return;
    SndMgr::Instance().StopBgm();
    Util::PlayBGM(name);
}

std::string Game::ChooseMainTheme()
{
    // All themes are played before one comes again, and none twice in a row.
    if (std::ssize(m_bgmList) >= MAIN_THEME_CNT)
        m_bgmList = {m_bgmList.back()};
    int theme = 0;
    do {
        // The list holds at most five of the six themes here, so the draw has one left to find.
        // After 3, 1, 6, 2, 5, 4 the list shrinks to 4 alone, and the next draw is one of the
        // others.
        theme = Math::GetRand(1, MAIN_THEME_CNT);
    } while (std::count(m_bgmList.begin(), m_bgmList.end(), theme) > 0);
    m_bgmList.push_back(theme);
    return Format("BGM_MAIN_{0:D2}", theme);
}

void Game::SetPowerSaveMode(bool _b)
{
    for (Camera* camera : GetNode().GetComponentsInChildren<Camera>())
        camera->SetEnabled(!_b);
    m_CanvasRoot->SetAlpha(_b ? 0 : 1);
}

} // namespace Kel
