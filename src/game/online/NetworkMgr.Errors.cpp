/*
 * Sorts failed backend replies into a few reactions and carries them out: a popup that can be
 * closed, a token refresh, a maintenance notice, a temporary lock or a popup that ends the run.
 * Three flags keep the popups apart: one for an error popup on screen, one for the maintenance
 * notice, and one for a run stopped for good, after which no further popup opens here. Closing an
 * ordinary error popup resumes the send queue and runs what was put off meanwhile. Backend events
 * enter through the handler set in InitErrorHandler and end in the same popups and lock.
 */
#include "game/online/NetworkMgr.h"
#include "game/core/Localize.h"
#include "game/core/Settings.h"
#include "game/core/Util.h"
#include "game/online/OnlineTexts.h"
#include "game/online/Services.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupInfo.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_MAINTENANCE_TITLE = 25;
constexpr int TEXT_MAINTENANCE = 1200152;
constexpr int TEXT_UNREADABLE_DATA_WRITE = 2200054;
constexpr int TEXT_UNREADABLE_DATA = 2200055;
constexpr float LOCK_SECONDS = 360;

enum class eReaction { none, retry, refresh_token, maintenance, throttle, exit };

struct Rule {
    NetworkMgr::Tolerated failure;
    eReaction reaction;
};

// Read from the top, and the first row whose three texts match decides. A row with the reaction
// none hands the failure back to the caller, just as a failure without a row does.
constexpr Rule RULES[] = {
    {{"401", "BadUnauthorizedException", "bad google_hash"}, eReaction::exit},
    {{"401", "BadUnauthorizedException", "bad signature"}, eReaction::exit},
    {{"401", "BadUnauthorizedException", "bad client_date"}, eReaction::exit},
    {{"401", "BadUnauthorizedException", "maintenance"}, eReaction::maintenance},
    {{"403", "ForbiddenException", "Forbidden Active User"}, eReaction::exit},
    {{"408", "ECONNABORTED", "timeout error"}, eReaction::retry},
    {{"408", "Timeout", "timeout error"}, eReaction::retry},
    {{"429", "ProvisionThroughputExceededException", "ProvisionThroughputExceededException"}, eReaction::exit},
    {{"429", "ProvisionThroughputUpdatingException", "ProvisionThroughputUpdatingException"}, eReaction::retry},
    {{"503", "ETIMEDOUT", "Response timeout"}, eReaction::retry},
    {{"503", "Service Temporarily Unavailable", "503 Service Temporarily Unavailable"}, eReaction::none},
    {{"410", "GoneGoneResourceExceptionResourceException", "Gone Gone Please proceed with the login process again"},
     eReaction::exit},
};

// The result's own predicates come before the table, so a row counts only for a failure that none
// of them claims.
eReaction Classify(const BackendResult& _result)
{
    if (_result.IsClientRequestFailError() || _result.IsServerError())
        return eReaction::retry;
    if (_result.IsBadAccessTokenError())
        return eReaction::refresh_token;
    if (_result.IsMaintenanceError())
        return eReaction::maintenance;
    if (_result.IsTooManyRequestError())
        return eReaction::throttle;
    for (const auto& [failure, reaction] : RULES)
        if (_result.Is(failure.status, failure.error, failure.message))
            return reaction;
    return eReaction::none;
}

} // namespace

// Returns true when the failure has been dealt with here, and false when the caller must report
// it. _onCallback is used only for a retry that is not silenced, where it runs after the popup
// closes.
bool NetworkMgr::CheckCommonError(const BackendResult& _result, bool _silence, Action _onCallback)
{
    switch (Classify(_result)) {
    case eReaction::none:
        return false;
    case eReaction::retry:
        if (!_silence)
            ShowErrorPopup(Explain(TEXT_NETWORK_ERROR, GetErrorMsg(_result)), std::move(_onCallback));
        break;
    case eReaction::refresh_token:
        // The pending close callback is taken out before it is called, so it runs once, and only
        // after the token has been refreshed.
        RefreshToken({this, [this] { std::exchange(ErrorPopupCloseCallback, nullptr)(); }});
        break;
    case eReaction::maintenance:
        ShowTempNoticePopup();
        break;
    // Too many requests start the lock in either case. A silent call stops there, while any other
    // falls through to the popup that ends the run.
    case eReaction::throttle:
        StartFuncLock();
        if (_silence)
            break;
        [[fallthrough]];
    case eReaction::exit:
        ShowErrorPopupExit(Explain(TEXT_FATAL_ERROR, GetErrorMsg(_result)));
        break;
    }
    return true;
}

bool NetworkMgr::IsCommonError(const BackendResult& _result)
{
    return Classify(_result) != eReaction::none;
}

// Silence covers only the common errors. A failure that Classify does not know is shown even when
// _silence is true.
void NetworkMgr::ReportError(const BackendResult& _result, bool _silence)
{
    if (!CheckCommonError(_result, _silence))
        ShowErrorPopup(Explain(TEXT_NETWORK_ERROR, GetErrorMsg(_result)));
}

std::string NetworkMgr::GetErrorMsg(const BackendResult& _result)
{
    return Format("statusCode:{0}\nerrorCode:{1}\n{2}", _result.statusCode, _result.errorCode, _result.message);
}

std::string NetworkMgr::Explain(int _textId, std::string_view _details)
{
    return Format("{0}\n\n{1}", Localize::Get(_textId), _details);
}

// One error popup at a time: while one is open, a further message is dropped together with its
// _onClose. The send queue stays paused until the popup closes.
void NetworkMgr::ShowErrorPopup(std::string_view _msg, Action _onClose)
{
    if (m_isStoppedForGood || std::exchange(m_isShowingErrorPopup, true))
        return;
    PauseSendQueue();
    PopupIndicator::Instance().Hide();
    Popup::Make<PopupOK>().Show(false, Localize::Get(TEXT_ERROR_TITLE), _msg,
                                {this, [this, _onClose] { OnErrorPopupClosed(_onClose); }});
}

void NetworkMgr::OnErrorPopupClosed(const Action& _onClose)
{
    // With the maintenance notice under way the queue must stay paused and the flag set, so
    // closing an older popup changes nothing.
    if (m_isShowTempNoticePopup || Scene::IsQuitting())
        return;
    ResumeSendQueue();
    // Cleared before the postponed actions run. Otherwise a postponed ShowErrorPopupExit would
    // find the flag still set and postpone itself again.
    m_isShowingErrorPopup = false;
    for (const Action& action : std::exchange(m_afterErrorPopup, {}))
        action();
    // A postponed action may have stopped the run, in which case the close callbacks must not
    // start any more work.
    if (m_isStoppedForGood)
        return;
    std::exchange(ErrorPopupCloseCallback, nullptr)();
    _onClose();
}

// The text that invites the player to write is used only when the settings hold a support address.
void NetworkMgr::ShowUnreadableDataPopup(std::string_view _tableName)
{
    const std::string& address = Settings::Get().supportMail;
    const std::string text = address.empty() ? Localize::Get(TEXT_UNREADABLE_DATA)
                                             : Format(Localize::Get(TEXT_UNREADABLE_DATA_WRITE), address);
    ShowErrorPopup(Format("{0}\n\nUnreadableData: {1}", text, _tableName));
}

void NetworkMgr::ShowErrorPopupExit(std::string _msg)
{
    if (m_isStoppedForGood)
        return;
    // An open popup is not covered. The call is queued and repeated once that popup closes, and
    // only then does the run stop.
    if (m_isShowingErrorPopup) {
        m_afterErrorPopup.push_back({this, [this, _msg] { ShowErrorPopupExit(_msg); }});
        return;
    }
    StopForGood();
    PopupIndicator::Instance().Hide();
    Popup::Make<PopupOK>().Show(false, false, Localize::Get(TEXT_ERROR_TITLE), _msg, &Util::Exit);
}

void NetworkMgr::ShowTempNoticePopup()
{
    if (m_isStoppedForGood || std::exchange(m_isShowTempNoticePopup, true))
        return;
    // Keeps ordinary error popups away while the notice is being fetched, though none is on
    // screen.
    m_isShowingErrorPopup = true;
    PauseSendQueue();
    PopupIndicator::Instance().Show();
    Send(Calls::TempNotice(), {this, &NetworkMgr::OnTempNotice});
}

// The run stops whatever the reply was. The service's own text is shown only if isUse reads "true"
// and contents is text; a failed or unreadable reply falls back to the built-in message. Both
// popups lead to the exit.
void NetworkMgr::OnTempNotice(const BackendResult& _result)
{
    PopupIndicator::Instance().Hide();
    StopForGood();

    const Json notice = Json::TryParse(_result.json).value_or(Json());
    const std::string title = Localize::Get(TEXT_MAINTENANCE_TITLE);
    if (notice["isUse"].AsText() == "true" && notice["contents"].Kind() == Json::eKind::text)
        Popup::Make<PopupInfo>().Show(false, false, title, notice["contents"].AsString(), &Util::Exit);
    else
        Popup::Make<PopupOK>().Show(false, false, title, Localize::Get(TEXT_MAINTENANCE), &Util::Exit);
}

void NetworkMgr::InitErrorHandler()
{
    const auto react = [this](eBackendEvent _event) {
        if (_event == eBackendEvent::maintenance) {
            ShowTempNoticePopup();
        } else if (_event == eBackendEvent::other_device_login) {
            m_isOtherDeviceLoginDetected = true;
            ShowErrorPopupExit(Localize::Get(TEXT_OTHER_DEVICE));
        } else {
            // Events other than maintenance and a login on another device all start the lock.
            StartFuncLock();
        }
    };
    Services::GetBackend().SetEventHandler(Callback<void(eBackendEvent)>(this, react));
}

// A lock already in force is not extended. If a second call comes 100 seconds into the 360, the
// first count simply runs on.
void NetworkMgr::StartFuncLock()
{
    if (!IsFuncLock())
        m_FuncCallLockTime = LOCK_SECONDS;
}

} // namespace Kel
