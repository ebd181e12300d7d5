/*
 * Drives the connection from the engine's callbacks: each update polls the backend for replies,
 * then counts down the request lock or advances the send queue. Requests go out at once through
 * Send or in order through Enqueue, and both wrap their callbacks in Bind. Request and
 * RequestQueue add Dispatch, which parses a success and reports failures. Pausing the queue also
 * freezes the game, and m_isQueueHeld remembers that the game itself asked for it. Once
 * m_isStoppedForGood is set, neither starting nor resuming has any effect.
 */
#include "game/online/NetworkMgr.h"

#include "game/battle/Game.h"
#include "game/core/Localize.h"
#include "game/core/NativeUtil.h"
#include "game/data/User.h"
#include "game/online/OnlineTexts.h"
#include "game/online/Services.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_NO_NETWORK = 1200026;
constexpr float REACHABILITY_INTERVAL = 1;

void SetGamePaused(bool _isPaused)
{
    Game::IsPause = _isPaused;
    Clock::SetTimeScale(_isPaused ? 0 : 1);
}

SendQueue& Queue()
{
    return Services::GetBackend().Queue();
}

} // namespace

void NetworkMgr::OnSetUp()
{
    m_hasStarted = true;
    // The queue belongs to the backend and not to this manager, so it may already be running here;
    // starting it again would also lift a pause.
    if (!Queue().IsStarted())
        StartSendQueue();
}

void NetworkMgr::OnCleanUp()
{
    if (!m_TempLogs.empty())
        Log::Warning(Format("Game-log rows dropped unsent as the session ends: {0}", m_TempLogs.size()));
    // The next manager's mail is another account's.
    PostChanged().Clear();
    Queue().Stop();
}

void NetworkMgr::Init()
{
    const Action checkInternet{this, &NetworkMgr::CheckInternet};
    // Init may run again, and cancelling first keeps a single reachability timer.
    CancelInvoke(checkInternet);
    InvokeRepeating(checkInternet, REACHABILITY_INTERVAL, REACHABILITY_INTERVAL);

    const auto onConnected = [this] {
        // A pending InitTime call will read the time anyway, so a second read is not begun beside
        // it.
        if (!IsInvoking({this, &NetworkMgr::InitTime}))
            InitTime();
        InitErrorHandler();
    };
    m_isInitFailed = false;
    if (IsInitialized()) {
        onConnected();
        return;
    }
    Services::GetBackend().Initialize(Bind({this, [this, onConnected](const BackendResult& _result) {
                                                m_isInitFailed = !_result.IsSuccess();
                                                if (_result.IsSuccess())
                                                    onConnected();
                                                else
                                                    Log::Warning("Cannot reach the backend: " + _result.message);
                                            }}));
}

bool NetworkMgr::IsInitialized()
{
    return Services::GetBackend().IsInitialized();
}

void NetworkMgr::OnUpdate()
{
    Backend& backend = Services::GetBackend();
    // Polled before the IsInitialized test because the reply to Initialize itself arrives this
    // way; behind the test, the connection would never complete.
    backend.Poll();
    if (!backend.IsInitialized())
        return;
    backend.PollEvents();

    // While locked, the queue is not polled, no log rows go up and m_sendQueueTime stands still.
    // The max keeps the lock from ending below zero.
    if (IsFuncLock()) {
        m_FuncCallLockTime = std::max(0.0f, m_FuncCallLockTime - Clock::STEP);
    } else if (Queue().IsStarted() && (m_sendQueueTime += Clock::STEP) >= SEND_QUEUE_DELAY) {
        // Reset to zero rather than reduced by the delay, so a long wait earns one poll and not
        // several in a row.
        m_sendQueueTime = 0;
        Queue().Poll();
        UploadLogQueue();
    }
}

void NetworkMgr::OnEndOfFrame()
{
    Services::GetBackend().Poll();
}

void NetworkMgr::StartSendQueue()
{
    if (m_isStoppedForGood)
        return;
    m_sendQueueTime = 0;
    Queue().Start();
    ResumeSendQueue();
}

void NetworkMgr::StopSendQueue()
{
    // Every end of a session stops the queue first: a hold in progress ends here, so that what it bought is saved and
    // its rows are among the last that the session sends.
    UIButtonRepeat::EndAllHolds();
    m_sendQueueTime = 0;
    Queue().Stop();
    // Leaves the hold flag set, so returning from an application pause does not set the game
    // running again after a stop.
    PauseSendQueue();
}

void NetworkMgr::PauseSendQueue()
{
    m_isQueueHeld = true;
    SetGamePaused(true);
    Queue().Pause();
}

void NetworkMgr::ResumeSendQueue()
{
    if (m_isStoppedForGood)
        return;
    m_isQueueHeld = false;
    SetGamePaused(false);
    Queue().Resume();
}

void NetworkMgr::StopForGood()
{
    CancelInvoke();
    StopAllSequences();
    StopSendQueue();
    m_isStoppedForGood = true;
}

std::function<void(const BackendResult&)> NetworkMgr::Bind(OnResult _onResult)
{
    // Tests self when the reply comes, not when the request is made, since the manager may be gone
    // by then.
    return [self = Ref(this), _onResult](const BackendResult& _result) {
        if (self)
            Guarded([&] { _onResult(_result); });
    };
}

// With no tolerated entries this is false, so every failure is reported.
bool NetworkMgr::IsTolerated(const BackendResult& _result, std::span<const Tolerated> _failures)
{
    return std::any_of(_failures.begin(), _failures.end(), [&](const Tolerated& _failure) {
        return _result.Is(_failure.status, _failure.error, _failure.message);
    });
}

// The tolerated span is copied without its elements, so the array behind it must live until the
// reply arrives. A tolerated failure still runs onError; only the report is skipped.
NetworkMgr::OnResult NetworkMgr::Dispatch(Handlers _handlers, bool _silence)
{
    return {this, [this, _handlers, _silence](const BackendResult& _result) {
                if (_result.IsSuccess()) {
                    _handlers.onSuccess(Json::Parse(_result.json));
                    return;
                }
                _handlers.onError();
                if (!IsTolerated(_result, _handlers.tolerated))
                    ReportError(_result, _silence);
            }};
}

void NetworkMgr::Send(Call _call, OnResult _onResult)
{
    Services::GetBackend().Send(std::move(_call), Bind(std::move(_onResult)));
}

void NetworkMgr::Request(Call _call, Handlers _handlers, bool _silence)
{
    Send(std::move(_call), Dispatch(std::move(_handlers), _silence));
}

void NetworkMgr::Enqueue(Call _call, OnResult _onResult)
{
    Queue().Enqueue(std::move(_call), Bind(std::move(_onResult)));
}

void NetworkMgr::RequestQueue(Call _call, Handlers _handlers)
{
    Enqueue(std::move(_call), Dispatch(std::move(_handlers), true));
}

// On the first failed check the timer stops, the game pauses and a popup opens. Closing it resumes
// the game and checks again: if still offline, m_isNoNetworkTold is true, so the one-second timer
// restarts without a second popup. The first check that finds a network clears the flag, and the
// next loss is told again.
void NetworkMgr::CheckInternet()
{
    const Action check{this, &NetworkMgr::CheckInternet};
    if (m_isStoppedForGood)
        return;
    const bool isConnected = NativeUtil::IsInternetConnected();
    if (isConnected)
        m_isNoNetworkTold = false;
    // Once told, the player plays on offline until the way back opens; what needs the network says so when asked.
    if (isConnected || m_isNoNetworkTold) {
        if (!IsInvoking(check))
            InvokeRepeating(check, REACHABILITY_INTERVAL, REACHABILITY_INTERVAL);
        return;
    }

    m_isNoNetworkTold = true;
    PauseSendQueue();
    CancelInvoke(check);
    const auto tryAgain = [this] {
        ResumeSendQueue();
        CheckInternet();
    };
    Popup::Make<PopupOK>().Show(false, Localize::Get(TEXT_NOTICE_TITLE), Localize::Get(TEXT_NO_NETWORK),
                                {this, tryAgain});
}

bool NetworkMgr::IsGameScene()
{
    return Scene::Name() == "Game";
}

void NetworkMgr::SaveToLocal()
{
    // Behind the indicator a logout may be deleting the very keys that this would write.
    if (!IsGameScene() || m_isOtherDeviceLoginDetected || PopupIndicator::IsShowing())
        return;
    // An absence that the game has not counted yet would be lost under the new stamp; in play this adds nothing.
    User::CheckOfflineMinute();
    User::Instance().offline_ticks = UtcTime().Ticks;
    Cloud::SaveToLocal();
}

void NetworkMgr::OnFocus(bool _hasFocus)
{
    if (!_hasFocus)
        SaveToLocal();
}

void NetworkMgr::OnPause(bool _isPaused)
{
    if (_isPaused) {
        SaveToLocal();
        // Pauses directly instead of through PauseSendQueue, which would set m_isQueueHeld and
        // make ProcessResume take this for the game's own pause.
        SetGamePaused(true);
        Queue().Pause();
    } else if (!m_isStoppedForGood) {
        StartSequence(ProcessResume());
    }
}

Sequence NetworkMgr::ProcessResume()
{
    co_await Wait::Until([] { return Scene::HasFocus(); });
    co_await Wait::EndOfFrame();

    // The indicator would cover a popup that holds the game, and the time may only come once that is closed.
    if (m_isLoggedIn && (m_isQueueHeld || PopupIndicator::IsShowing())) {
        CheckSeverTime();
        CheckToken(nullptr);
    } else if (m_isLoggedIn) {
        PopupIndicator::Instance().Show();
        CheckSeverTime();
        // The token's due time is on the server's clock, so the time must be known before
        // CheckToken compares against it.
        co_await Wait::Until([this] { return m_isServerTimeUpdate; });
        CheckToken(nullptr);
        co_await Wait::While([this] { return m_isRefreshingToken; });
        PopupIndicator::Instance().Hide();
    }

    // Read afresh, as a popup may have paused the game during the waits above.
    if (!m_isQueueHeld)
        ResumeSendQueue();
    if (m_isLoggedIn && IsGameScene()) {
        StartCheckVersion();
        StartAutoUploadGameData();
        StartAutoBackupData();
    }
}

void NetworkMgr::OnQuit()
{
    Telemetry::WriteHeld();
    SaveToLocal();
    StopSendQueue();
    // Comes after StopSendQueue, because ending the holds there can still add rows.
    SendWaitingLogsAsQuitting();
}

} // namespace Kel
