/*
 * Signs the player in as a guest or through a provider, and keeps the session's access token
 * fresh. Both ways of signing in share the reply handler from BindSignIn, which stores the login
 * type, marks the session as logged in and starts the renewal timer. Refreshing is shared as well:
 * callers that ask during a refresh join a waiting list, and the send queue is paused until the
 * reply. When the refresh token itself has expired, a guest is signed in anew and anyone else goes
 * back to the title.
 */
#include "game/online/NetworkMgr.h"
#include "engine/device/DeviceStore.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/online/OnlineTexts.h"
#include "game/online/Services.h"
#include "game/online/account/ProviderMgr.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_ACCOUNT_GONE = 1200153;
constexpr std::string_view LOGIN_TYPE_KEY = "login_type";
constexpr std::string_view GUEST_NOTE = "게스트 계정으로 로그인함";
constexpr int TOKEN_RENEWAL_SECONDS = 8 * 3600;

bool IsBlocked(const BackendResult& _result)
{
    return _result.Is("403", {}, "forbidden blocked user");
}

// A sign-in to an existing account is sent on each occasion with the player's id. A new account
// sends two one-time events, without the id.
void TrackSignIn(bool _isNewAccount)
{
    using enum eEVENT_PARAM;
    if (!_isNewAccount) {
        AppsFlyerMgr::SendEvent(eEVENT_TYPE::login, AppsFlyerMgr::GetEventParam({market_type, auth_type, player_id}));
        return;
    }
    for (const eEVENT_TYPE event : {eEVENT_TYPE::connet_account, eEVENT_TYPE::register_})
        AppsFlyerMgr::SendEventOneTime(event, AppsFlyerMgr::GetEventParam({market_type, auth_type}));
}

} // namespace

eLoginType NetworkMgr::GetLoginType()
{
    // A missing or unreadable setting counts as none, and so does a stored "max", which is a bound
    // and not a login type.
    const eLoginType type = ParseEnum<eLoginType>(DeviceStore::GetString(LOGIN_TYPE_KEY)).value_or(eLoginType::none);
    return type == eLoginType::max ? eLoginType::none : type;
}

void NetworkMgr::SetLoginType(eLoginType _type)
{
    DeviceStore::SetString(LOGIN_TYPE_KEY, ToName(_type));
    DeviceStore::Flush();
}

// For a guest this succeeds without asking the backend; the account itself is opened later by
// GuestLogin.
void NetworkMgr::Login(eLoginType _type, Callback<void(bool)> _onSuccess)
{
    if (!Global::CheckInternet([_onSuccess] { _onSuccess(false); }))
        return;
    if (IsProvider(_type))
        ProviderMgr::Of(_type).Login(std::move(_onSuccess));
    else if (_type == eLoginType::Guest)
        _onSuccess(true);
}

std::string NetworkMgr::GetToken(eLoginType _type)
{
    return IsProvider(_type) ? ProviderMgr::GetAccount(_type).Token() : "";
}

// Google is 0 and Facebook 1; every other type becomes 2.
int NetworkMgr::LoginTypeToFederationType(eLoginType _type)
{
    if (_type == eLoginType::Google)
        return 0;
    return _type == eLoginType::Facebook ? 1 : 2;
}

std::string NetworkMgr::GetLoginUserID(eLoginType _type)
{
    if (_type == eLoginType::Guest)
        return Services::GetBackend().GetGuestId();
    return IsProvider(_type) ? ProviderMgr::Of(_type).UserID() : "";
}

std::string NetworkMgr::GetLoginUserEmail(eLoginType _type)
{
    // A guest has no address. What there is goes only into the reports, never into a log.
    return IsProvider(_type) ? ProviderMgr::Of(_type).UserEmail() : "";
}

void NetworkMgr::GuestLogin(Callback<void(bool)> _onLoggedIn)
{
    // Before initialization no request goes out, and the caller learns of it through false.
    if (!IsInitialized()) {
        _onLoggedIn(false);
        return;
    }
    RememberAccount();
    Services::GetBackend().GuestLogin(GUEST_NOTE, BindSignIn(eLoginType::Guest, _onLoggedIn));
}

void NetworkMgr::AuthorizeFederation(eLoginType _type, std::string_view _token, int _federationType,
                                     Callback<void(bool)> _onLoggedIn)
{
    if (!IsInitialized()) {
        _onLoggedIn(false);
        return;
    }
    RememberAccount();
    Services::GetBackend().AuthorizeFederation(_token, _federationType, BindSignIn(_type, _onLoggedIn));
}

// Called before either sign-in request, so the backend has the current gamer id and nickname by
// the time it goes out.
void NetworkMgr::RememberAccount()
{
    Services::GetBackend().SetRemembered({GetUserGamerID(), User::Instance().nickname});
}

void NetworkMgr::ReportRenewal(const BackendResult& _result)
{
    // The service has logged where it keeps the damaged file.
    if (Json::TryParse(_result.json).value_or(Json())["renewedFrom"].AsText().empty())
        return;
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NOTICE_TITLE), Localize::Get(TEXT_SERVICE_RENEWED));
}

std::function<void(const BackendResult&)> NetworkMgr::BindSignIn(eLoginType _type, Callback<void(bool)> _onLoggedIn)
{
    return Bind([=, this](const BackendResult& _result) {
        if (!_result.IsSuccess()) {
            _onLoggedIn(false);
            ReportSignInError(_type, _result);
            return;
        }
        // The type is stored and the session marked before _onLoggedIn(true), so the callback can
        // rely on both, and on the renewal timer too.
        SetLoginType(_type);
        m_isLoggedIn = true;
        // Status 201 means the account was just created. Save data left on the device belongs to
        // an earlier one and is deleted, so that it does not pass into the new account.
        const bool isNewAccount = _result.statusCode == "201";
        if (isNewAccount)
            DeleteSaveData();
        ReportRenewal(_result);
        TrackSignIn(isNewAccount);
        SetTokenLimitTicks();
        _onLoggedIn(true);
    });
}

void NetworkMgr::ReportSignInError(eLoginType _type, const BackendResult& _result)
{
    if (_type == eLoginType::Guest && _result.Is("401", "BadUnauthorizedException", "bad customId")) {
        // DeleteUserData spares the guest id while a provider is the stored login type, so the
        // rejected id is deleted explicitly first.
        DeleteGuestInfo();
        DeleteUserData();
    } else if (_result.Is("410", "GoneResourceException", "Gone user")) {
        ShowErrorPopupExit(Localize::Get(TEXT_ACCOUNT_GONE));
    } else if (IsBlocked(_result)) {
        ShowErrorPopupExit(Explain(TEXT_FATAL_ERROR, _result.errorCode));
    } else {
        ReportError(_result);
    }
}

void NetworkMgr::SetTokenLimitTicks()
{
    // Eight hours are 28,800 seconds: a sign-in at 09:00 UTC sets the limit at 17:00 UTC.
    m_TokenLimitTicks = UtcTime().AddSeconds(TOKEN_RENEWAL_SECONDS).Ticks;
    InvokeAt({this, &NetworkMgr::OnTokenDue}, m_TokenLimitTicks);
}

void NetworkMgr::CheckToken(Action _onSuccess)
{
    if (!m_isLoggedIn)
        return;
    // Sets the timer again for the same limit; the limit itself does not move.
    InvokeAt({this, &NetworkMgr::OnTokenDue}, m_TokenLimitTicks);
    // During a refresh, RefreshToken only adds the action to the waiting list, so it runs with the
    // new token.
    if (m_isRefreshingToken)
        RefreshToken(std::move(_onSuccess));
    else
        _onSuccess();
}

// Only the first caller sends a request. Those who come before the reply are appended to the list
// and served by the same answer.
void NetworkMgr::RefreshToken(Action _onSuccess)
{
    if (!IsLoggedIn() || m_isStoppedForGood)
        return;
    m_onTokenRefreshed.push_back(std::move(_onSuccess));
    if (std::exchange(m_isRefreshingToken, true))
        return;

    // Must be read before the pause below, which would hide whether somebody else was already
    // holding the queue. EndRefresh leaves such a hold in place.
    const bool wasHeld = m_isQueueHeld;
    PauseSendQueue();
    PopupIndicator::Instance().Show();
    Services::GetBackend().RefreshToken(Bind([this, wasHeld](const BackendResult& _result) {
        if (_result.Is("401", "BadUnauthorizedException", Protocol::EXPIRED_REFRESH_TOKEN)) {
            RenewSession(wasHeld);
            return;
        }
        EndRefresh(wasHeld, _result);
    }));
}

void NetworkMgr::EndRefresh(bool _wasHeld, const BackendResult& _result)
{
    PopupIndicator::Instance().Hide();
    m_isRefreshingToken = false;
    // The list is emptied before its actions run, so an action that asks for another refresh joins
    // a new round. On failure the waiting actions are dropped.
    const std::vector<Action> waiting = std::exchange(m_onTokenRefreshed, {});
    if (!_result.IsSuccess()) {
        ReportRefreshError(_result);
        return;
    }
    if (!_wasHeld && !m_isShowingErrorPopup)
        ResumeSendQueue();
    SetTokenLimitTicks();
    for (const Action& action : waiting)
        action();
}

void NetworkMgr::RenewSession(bool _wasHeld)
{
    // A session lasts a year. A guest's key starts another unasked; a provider's account needs the player to sign in.
    if (GetLoginType() != eLoginType::Guest) {
        PopupIndicator::Instance().Hide();
        // Progress is saved on the device before the run stops, and unlike Logout this path
        // deletes none of it.
        SaveToLocal();
        SetLoginType(eLoginType::none);
        StopForGood();
        ReturnToTitle();
        return;
    }
    GuestLogin({this, [this, _wasHeld](bool _isSignedIn) {
                    if (!_isSignedIn) {
                        PopupIndicator::Instance().Hide();
                        // Without this reset, later calls to RefreshToken would only join the list
                        // and never send a request.
                        m_isRefreshingToken = false;
                        m_onTokenRefreshed.clear();
                        // Unless it is a passing fault, whose popup retries, the title offers the sign-ins.
                        if (!m_isShowingErrorPopup && !m_isStoppedForGood) {
                            StopForGood();
                            ReturnToTitle();
                        }
                        return;
                    }
                    // The new session began with an empty queue, and what waited in the old one goes up again.
                    if (IsGameScene())
                        Cloud::UploadGameData();
                    // The sign-in has already succeeded, so a plain "200" result is passed to take
                    // EndRefresh through its success path, which runs the waiting actions.
                    EndRefresh(_wasHeld, {"200"});
                }});
}

void NetworkMgr::ReportRefreshError(const BackendResult& _result)
{
    // A rejected refresh token is taken as a login on another device, unlike an expired one, which
    // RefreshToken handles before it gets here.
    if (_result.Is("401", "BadUnauthorizedException", Protocol::BAD_REFRESH_TOKEN)) {
        m_isOtherDeviceLoginDetected = true;
        ShowErrorPopupExit(Explain(TEXT_OTHER_DEVICE, GetErrorMsg(_result)));
    } else if (_result.IsMaintenanceError()) {
        ShowTempNoticePopup();
    } else {
        ShowErrorPopupExit(Explain(TEXT_FATAL_ERROR, IsBlocked(_result) ? _result.errorCode : GetErrorMsg(_result)));
    }
}

void NetworkMgr::IsAccessTokenAlive(Action _onSuccess, Action _onFail)
{
    if (!IsLoggedIn()) {
        _onFail();
        return;
    }
    Send(Calls::IsAccessTokenAlive(), [=, this](const BackendResult& _result) {
        if (_result.IsSuccess()) {
            _onSuccess();
            return;
        }
        PopupIndicator::Instance().Hide();
        if (_result.IsBadAccessTokenError()) {
            // A bad access token is not yet a failure: success follows once the refresh does. If
            // the refresh fails, neither callback runs, as EndRefresh reports the error itself.
            RefreshToken(_onSuccess);
            return;
        }
        // A failure leaves an error popup open, or ends the run.
        ReportError(_result);
        // Runs when the popup closes, through OnErrorPopupClosed, so the caller does not go on
        // behind an open message.
        m_afterErrorPopup.push_back(_onFail);
    });
}

} // namespace Kel
