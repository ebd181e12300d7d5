/*
 * Keeps the game on server time and runs the periodic work that depends on it. InitTime reads the
 * time, OnServerTime sets ServerClock and schedules the next read, and a failed read is retried
 * until it succeeds or the run ends. StartDuty drives version checks, full uploads and backups
 * from due times kept in members, so starting a duty again does not simply restart its period. The
 * version check can use an answer requested ahead, and stops the game when a required update is
 * out.
 */
#include "game/online/NetworkMgr.h"
#include "game/core/Localize.h"
#include "game/core/NativeUtil.h"
#include "game/core/Settings.h"
#include "game/core/Util.h"
#include "game/online/OnlineTexts.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/profiles/NetPlayerInfo.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupYesNo.h"
#include "server/protocol/Protocol.h"

namespace Kel {

namespace {

constexpr int TEXT_UPDATE_TITLE = 23;
constexpr int TEXT_UPDATE = 24;

constexpr int QUIET_TIME_RETRIES = 3;
constexpr int TIME_READ_PERIOD = 600;
constexpr int VERSION_CHECK_PERIOD = 300;
constexpr int FULL_UPLOAD_PERIOD = 3600;
constexpr int BACKUP_PERIOD = 3600;
constexpr float WAITING_UPLOAD_PERIOD = 1;
// An update of this type does not stop an older build from playing.
constexpr std::string_view OPTIONAL_UPDATE = "1";
/// How long an answer asked for ahead stands for the latest version.
constexpr double MOST_AHEAD_SECONDS = 10;

/// Parts that are missing or no number count as 0.
bool IsOlder(std::string_view _version, std::string_view _latest)
{
    const auto read = [](std::string_view _text) {
        std::vector<int> parts;
        for (const std::string_view part : Split(_text, "."))
            parts.push_back(TryParseInt(part).value_or(0));
        // Trailing zeros go, or 1.2 would count as older than 1.2.0, because a shorter list that
        // matches so far compares as less. Comparing numbers also puts 1.9 before 1.10, which
        // comparing text would not.
        while (!parts.empty() && parts.back() == 0)
            parts.pop_back();
        return parts;
    };
    return read(_version) < read(_latest);
}

/// The question stays for good, but each of its answers works only once.
void AskForUpdate(PopupYesNo& _popup)
{
    const auto openStore = [&_popup] {
        NativeUtil::OpenURL(Settings::Get().marketUrl);
        AskForUpdate(_popup);
    };
    _popup.Show(false, false, Localize::Get(TEXT_UPDATE_TITLE), Localize::Get(TEXT_UPDATE), {&_popup, openStore},
                &Util::Exit);
}

} // namespace

DateTime NetworkMgr::UtcTime()
{
    return ServerClock::UtcTime();
}

bool NetworkMgr::IsOver1Day(int64_t _ticks)
{
    // Tests for a change of date and not for 24 hours: a time of 23:59 yesterday already counts at
    // 00:01 today.
    return _ticks < Today().Ticks;
}

int64_t NetworkMgr::GetRemainTimeTomorrow()
{
    return Util::GetRemainSec(UtcTime(), Today().AddDays(1));
}

int64_t NetworkMgr::GetRemainTimeNextWeek()
{
    // Counts to the next day numbered 0: from day 0 itself that is 7 days ahead, from day 6 it is
    // 1.
    return Util::GetRemainSec(UtcTime(), Today().AddDays(7 - Today().DayOfWeek()));
}

int64_t NetworkMgr::GetRemainTimeNextMonth()
{
    const DateTime today = Today();
    // December rolls over by integer division: 12 / 12 adds a year and 12 % 12 + 1 gives month 1.
    // In May, 5 / 12 adds nothing and the month becomes 6.
    return Util::GetRemainSec(UtcTime(),
                              DateTime::FromDate(today.Year() + today.Month() / 12, today.Month() % 12 + 1, 1));
}

void NetworkMgr::InitTime()
{
    // The exchange sets the flag and tests its old value in one step, so a call during a running
    // read does nothing. Before initialization it is not reached, and the flag stays clear.
    if (!IsInitialized() || std::exchange(m_isReadingTime, true))
        return;
    m_isServerTimeUpdate = false;
    Send(Calls::ServerTime(), {this, &NetworkMgr::OnServerTime});
}

void NetworkMgr::OnServerTime(const BackendResult& _result)
{
    // Cleared before anything else, because the retries below go through InitTime, which returns
    // at once while it is set.
    m_isReadingTime = false;
    if (m_isStoppedForGood)
        return;
    // A failed request leaves an empty reply, whose time does not parse, so it takes the same way
    // as a reply with an unreadable time.
    const Json reply = _result.IsSuccess() ? Json::Parse(_result.json) : Json();
    const std::optional<DateTime> reading = DateTime::TryParse(reply["utcTime"].AsText());
    if (reading) {
        ServerClock::Synchronize(*reading, !StampMend::IsClockTheDevice());
        StampMend::MendMovedClock();
        Telemetry::WriteHeld();
        m_initTimeCount = 0;
        m_isServerTimeUpdate = true;
        // The next read is due 600 seconds after the time just read: a reading of 12:00:00 gives
        // 12:10:00. The clock must be set by then, as CheckSeverTime compares this with UtcTime.
        m_ServerTimeCheckTicks = reading->AddSeconds(TIME_READ_PERIOD).Ticks;
        CheckSeverTime();
        return;
    }
    // Failures one to three read again at once without telling the player; the fourth in a row
    // goes on below.
    if (++m_initTimeCount <= QUIET_TIME_RETRIES) {
        InitTime();
        return;
    }

    // Every way on from here ends in another read, or else in the end of the run.
    const Action retry{this, &NetworkMgr::RetryInitTime};
    // While an error popup is open, the retry waits for it to close instead of stacking a second
    // one. An expired token is refreshed first if the player is logged in. What CheckCommonError
    // does not take on ends in a popup that retries.
    if (m_isShowingErrorPopup)
        m_afterErrorPopup.push_back(retry);
    else if (_result.IsBadAccessTokenError() && IsLoggedIn())
        RefreshToken(retry);
    else if (_result.IsBadAccessTokenError() || _result.Is("401", "BadUnauthorizedException", "bad client_date") ||
             !CheckCommonError(_result, false, retry))
        ShowErrorPopup(Localize::Get(TEXT_NETWORK_ERROR), retry);
}

void NetworkMgr::RetryInitTime()
{
    // Gives the new round its three quiet retries again.
    m_initTimeCount = 0;
    InitTime();
}

void NetworkMgr::CheckSeverTime()
{
    InvokeAt({this, &NetworkMgr::InitTime}, m_ServerTimeCheckTicks);
}

void NetworkMgr::InvokeAt(const Action& _call, int64_t _dueTicks)
{
    // Removes an earlier timer for the same call, so rescheduling does not leave two running.
    CancelInvoke(_call);
    if (UtcTime().Ticks >= _dueTicks)
        _call();
    else
        Invoke(_call, static_cast<float>(Util::GetRemainSec(UtcTime(), {_dueTicks})));
}

void NetworkMgr::StartDuty(void (NetworkMgr::*_duty)(), int64_t& _dueTicks, int _periodSec)
{
    const Action duty{this, _duty};
    const DateTime now = UtcTime();
    // There are three cases. With no due time yet, the first run comes a full period from now. A
    // due time that has passed runs the duty at once and sets the next a period ahead. One still
    // to come is kept: with a period of 3600 and 600 seconds left, the first run is in 600 seconds
    // and then every 3600.
    const bool isDue = _dueTicks > 0 && now.Ticks >= _dueTicks;
    if (isDue || _dueTicks <= 0)
        _dueTicks = now.AddSeconds(_periodSec).Ticks;

    CancelInvoke(duty);
    if (isDue)
        duty();
    InvokeRepeating(duty, static_cast<float>(Util::GetRemainSec(now, {_dueTicks})), static_cast<float>(_periodSec));
}

void NetworkMgr::StartCheckVersion()
{
    StartDuty(&NetworkMgr::AutoVersionCheck, m_CheckVersionTicks, VERSION_CHECK_PERIOD);
}

void NetworkMgr::AutoVersionCheck()
{
    if (IsGameScene() && CanSendInBackground())
        CheckApplicationVersion();
}

void NetworkMgr::CheckApplicationVersion(Action _callback)
{
    if (!IsInitialized())
        return;
    const auto compare = [this, _callback](const Json& _latest) {
        if (!IsOlder(Settings::VERSION, _latest["version"].AsText()) || _latest["type"].AsText() == OPTIONAL_UPDATE) {
            _callback();
        } else if (!m_isStoppedForGood) {
            // Stopping sets the state tested above, so a second check that finds the same update
            // does not ask again. _callback is not run on this path.
            StopForGood();
            PopupIndicator::Instance().Hide();
            AskForUpdate(Popup::Make<PopupYesNo>());
        }
    };
    // A request is already on its way, so this check waits for it and then starts over, finding
    // either a fresh answer or none.
    if (m_versionAhead.isPending) {
        m_versionAhead.waiting.push_back({this, [this, _callback] { CheckApplicationVersion(_callback); }});
        return;
    }
    // Takes the answer out, so it serves one check at most; one older than 10 seconds is discarded
    // and the version requested anew.
    const std::optional<Json> ahead = std::exchange(m_versionAhead.answer, std::nullopt);
    if (ahead && Clock::RealTime() - m_versionAhead.answeredAt <= MOST_AHEAD_SECONDS) {
        compare(*ahead);
        return;
    }
    Request(Calls::LatestVersion(), {compare, [] { PopupIndicator::Instance().Hide(); }});
}

void NetworkMgr::AskLatestVersionAhead()
{
    if (!IsInitialized() || m_versionAhead.isPending)
        return;
    m_versionAhead = {.isPending = true};
    Send(Calls::LatestVersion(), {this, [this](const BackendResult& _result) {
                                      // Cleared before the waiting checks run, or they would see a
                                      // pending request and queue themselves again. A failed
                                      // request stores no answer, so those checks send their own.
                                      m_versionAhead.isPending = false;
                                      if (_result.IsSuccess()) {
                                          m_versionAhead.answer = Json::Parse(_result.json);
                                          m_versionAhead.answeredAt = Clock::RealTime();
                                      }
                                      // The list is taken out before the loop, because a check may
                                      // add to it while running.
                                      for (const Action& check : std::exchange(m_versionAhead.waiting, {}))
                                          check();
                                  }});
}

void NetworkMgr::StartAutoUploadGameData()
{
    StartDuty(&NetworkMgr::AutoUploadGameData, m_AutoUploadTicks, FULL_UPLOAD_PERIOD);
    // Runs every second beside the hourly full upload, for data marked as waiting.
    const Action uploadWaiting{this, &NetworkMgr::AutoUploadGameDataForWaiting};
    CancelInvoke(uploadWaiting);
    InvokeRepeating(uploadWaiting, WAITING_UPLOAD_PERIOD, WAITING_UPLOAD_PERIOD);
}

void NetworkMgr::AutoUploadGameData()
{
    // The timer goes on outside the game scene; a run skipped here is not made up for before the
    // next period.
    if (!IsGameScene() || !CanSendInBackground())
        return;
    Cloud::UploadGameData();
    NetPlayerInfo::UpdateMyData();
}

void NetworkMgr::AutoUploadGameDataForWaiting()
{
    if (IsGameScene() && CanSendInBackground())
        Cloud::UploadGameDataForWaiting();
}

void NetworkMgr::StartAutoBackupData()
{
    StartDuty(&NetworkMgr::InsertBackupData, m_AutoBackDataTicks, BACKUP_PERIOD);
}

void NetworkMgr::UpdateBackupData(float _delay)
{
    StartAutoBackupData();
    // Adds a single backup after the delay, on top of the hourly ones, whose schedule it does not
    // shift.
    Invoke({this, [this] { InsertBackupData(); }}, _delay);
}

void NetworkMgr::InsertBackupData()
{
    if (!CanSendInBackground())
        return;
    // The whole save goes into one log row, with a column per book named after its table, and the
    // public profile as the last column.
    Param columns;
    for (const SaveBook* book : Cloud::GetBooks())
        columns.emplace_back(book->tableName, book->SaveDataToString(false));
    columns.emplace_back(PUBLIC_PLAYER_INFO_TABLE_NAME, ToJson(NetPlayerInfo::GetMyData()).ToString());
    Enqueue(Calls::InsertLog(Protocol::BACKUP_LOG_TYPE, columns), nullptr);
}

} // namespace Kel
