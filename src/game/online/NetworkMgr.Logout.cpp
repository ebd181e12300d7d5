/*
 * Ends sessions and removes what the device keeps of an account: logout, linking a guest to a
 * provider, revocation and withdrawal. A logout is a chain in which each step starts the next:
 * upload the save, log the departure, send the waiting rows, close the session, let the provider
 * go, delete local data and load the title. If the upload or the closing of the session fails,
 * StaySignedIn restarts the send queue and the player stays in the game. Local data is therefore
 * deleted only after the service has let the session go.
 */
#include "game/online/NetworkMgr.h"
#include "engine/device/DeviceStore.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/online/OnlineTexts.h"
#include "game/online/ServerClock.h"
#include "game/online/Services.h"
#include "game/online/StampMend.h"
#include "game/online/account/ProviderMgr.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/Loading.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"
#include "game/ui/popups/PopupYesNo.h"

namespace Kel {

namespace {

constexpr int TEXT_LINK_CONFLICT_TITLE = 1200058;
constexpr int TEXT_LINK_CONFLICT = 1200059;
constexpr int TEXT_WITHDRAWAL_TITLE = 1200141;
constexpr int TEXT_WITHDRAWAL_DONE = 1200146;
constexpr int TEXT_REVOKED = 1200167;

constexpr std::string_view WITHDRAW_KEY = "WithdrawAccountTicks";
constexpr int WITHDRAW_GRACE_DAYS = 7;
constexpr float PROVIDER_LOGOUT_SECONDS = 1;

} // namespace

void NetworkMgr::ChangeGuestToFederation(eLoginType _type, std::string_view _token, int _federationType,
                                         Action _onSuccess, Action _onError)
{
    if (!IsLoggedIn()) {
        _onError();
        return;
    }
    const auto onResult = [=, this](const BackendResult& _result) {
        // The "bad type" reply is handled like a success: the guest's id is removed and the
        // provider becomes the login type.
        if (!_result.IsSuccess() && !_result.Is("400", "BadParameterException", "bad type")) {
            _onError();
            if (_result.Is("409", "DuplicatedParameterException", "Duplicated federationId"))
                AskToSwitchAccount(_type);
            else
                ReportError(_result);
            return;
        }

        // The type first: a guest without an id would start a new account at the next launch.
        SetLoginType(_type);
        DeviceStore::FlushNow();
        DeleteGuestInfo();
        AppsFlyerMgr::SendEventOneTime(
            eEVENT_TYPE::connet_account,
            AppsFlyerMgr::GetEventParam({eEVENT_PARAM::market_type, eEVENT_PARAM::auth_type}));
        _onSuccess();
    };
    Services::GetBackend().ChangeGuestToFederation(_token, _federationType, Bind(onResult));
}

// The provider's account already belongs to another player record, so the player chooses. Yes
// signs the guest out and switches over; no signs the provider out and carries on as guest. The
// queue stays paused while the question is open.
void NetworkMgr::AskToSwitchAccount(eLoginType _type)
{
    PauseSendQueue();
    const Ref popup = &Popup::Make<PopupYesNo>();

    const auto abandonGuest = [this, _type] {
        // DeleteUserData sets the login type to none, so the new type has to be stored after it.
        DeleteUserData();
        SetLoginType(_type);
        ReturnToTitle();
    };
    const auto onYes = [this, abandonGuest] {
        PopupIndicator::Instance().Show();
        SignOut(abandonGuest);
    };
    const auto stayGuest = [this, popup] {
        PopupIndicator::Instance().Hide();
        ResumeSendQueue();
        // The provider's logout takes at least a second, so the popup is checked again before it
        // is hidden.
        if (popup)
            popup->Hide();
    };
    const auto onNo = [this, _type, stayGuest] {
        PopupIndicator::Instance().Show();
        StartSequence(ProcessFederationLogout(_type, stayGuest));
    };
    popup->Show(false, false, Localize::Get(TEXT_LINK_CONFLICT_TITLE), Localize::Get(TEXT_LINK_CONFLICT), {this, onYes},
                {this, onNo});
}

void NetworkMgr::Logout()
{
    if (!IsLoggedIn())
        return;
    // Stamped before the upload starts, while the session is still open.
    User::Instance().offline_ticks = UtcTime().Ticks;
    // Ends a hold in progress too, so that the upload takes what it bought and its rows go up before the session.
    StopSendQueue();
    PopupIndicator::Instance().Show();

    const auto onSignedOut = [this] {
        GameReportMgr::LogoutInfos();
        StartSequence(ProcessLogout());
    };
    const auto onUploaded = [this, onSignedOut] { InsertLogConnectOut([this, onSignedOut] { SignOut(onSignedOut); }); };
    Cloud::UploadGameData({this, onUploaded}, {this, &NetworkMgr::StaySignedIn});
}

// _onSuccess runs only after the backend has confirmed the logout. On a refusal the session stays
// and the queue starts again.
void NetworkMgr::SignOut(Action _onSuccess)
{
    const auto onSignedOut = [this, _onSuccess](const Json&) {
        StopForGood();
        _onSuccess();
    };
    const auto signOut = [this, onSignedOut] {
        Services::GetBackend().Logout(Bind(Dispatch({onSignedOut, {this, &NetworkMgr::StaySignedIn}}, false)));
    };
    // The rows still waiting would go with the session, a hold's among them.
    StopSendQueue();
    SendWaitingLogs({this, signOut});
}

void NetworkMgr::StaySignedIn()
{
    PopupIndicator::Instance().Hide();
    StartSendQueue();
}

Sequence NetworkMgr::ProcessLogout()
{
    // The login type is read here because DeleteUserData, two lines on, resets it.
    co_await ProcessFederationLogout(GetLoginType(), nullptr);
    DeleteUserData();
    co_await Wait::Frame();
    ReturnToTitle();
}

// Signs out of the provider, or deletes a guest's id, then waits one real second before looking at
// the result. The callback may be null, as it is from ProcessLogout.
Sequence NetworkMgr::ProcessFederationLogout(eLoginType _type, Action _callback)
{
    if (IsProvider(_type))
        ProviderMgr::Of(_type).Logout();
    else if (_type == eLoginType::Guest)
        DeleteGuestInfo();
    co_await Wait::RealSeconds(PROVIDER_LOGOUT_SECONDS);
    // A provider may take its time to let go of the account; the others have, once a frame has passed.
    if (_type == eLoginType::Google || _type == eLoginType::Facebook)
        co_await Wait::Until([&provider = ProviderMgr::Of(_type)] { return !provider.IsLoggedIn(); });
    else if (_type != eLoginType::none)
        co_await Wait::Frame();
    if (_callback)
        _callback();
}

void NetworkMgr::ReturnToTitle()
{
    Services::GetBackend().DropSession();
    GetNode().Destroy();
    Loading::LoadSceneAsync("Title");
}

// Unlike a logout, this keeps the progress: it is saved on the device and only the login type is
// cleared, so the title asks for a new sign-in.
void NetworkMgr::HandleRevocation()
{
    SetLoginType(eLoginType::none);
    SaveToLocal();
    StopForGood();
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NOTICE_TITLE), Localize::Get(TEXT_REVOKED),
                                {this, &NetworkMgr::ReturnToTitle});
}

void NetworkMgr::WithdrawAccount()
{
    if (!IsLoggedIn())
        return;
    PopupIndicator::Instance().Show();
    const auto onWithdrawn = [this](const Json&) {
        PopupIndicator::Instance().Hide();
        StopForGood();
        // The device keeps its own stamp, from which IsWithdrawAccount later counts the grace
        // period.
        DeviceStore::SetString(WITHDRAW_KEY, std::to_string(UtcTime().Ticks));
        DeviceStore::Flush();
        Popup::Make<PopupOK>().Show(false, false, Localize::Get(TEXT_WITHDRAWAL_TITLE),
                                    Localize::Get(TEXT_WITHDRAWAL_DONE), &Util::Exit);
    };
    // The grace period is sent in hours, 7 * 24 = 168. If the request fails, only the indicator is
    // hidden and the session goes on.
    Request(Calls::Withdraw(WITHDRAW_GRACE_DAYS * 24), {onWithdrawn, [] { PopupIndicator::Instance().Hide(); }});
}

// More than a query: once the grace period is over, the call deletes the stamp and the user data
// and then answers false.
bool NetworkMgr::IsWithdrawAccount()
{
    if (!DeviceStore::HasKey(WITHDRAW_KEY))
        return false;
    // Seven days are 604,800 seconds. Six days after the withdrawal, 518,400 have passed and the
    // answer is true; it is still true at exactly 604,800.
    constexpr int64_t GRACE_SECONDS = WITHDRAW_GRACE_DAYS * DateTime::TICKS_PER_DAY / DateTime::TICKS_PER_SECOND;
    if (ServerClock::GetSecondsSince(GetWithdrawTicks()) <= GRACE_SECONDS)
        return true;
    DeleteWithdrawAccount();
    DeleteUserData();
    return false;
}

int64_t NetworkMgr::GetWithdrawTicks()
{
    // A missing or unreadable stamp reads as 0.
    return TryParseLong(DeviceStore::GetString(WITHDRAW_KEY)).value_or(0);
}

void NetworkMgr::MendWithdrawTicks(const StampMend& _mend)
{
    // The stamp is written back only when Mend returns true, so an untouched one costs no write to
    // the device.
    if (int64_t ticks = GetWithdrawTicks(); _mend.Mend(ticks)) {
        DeviceStore::SetString(WITHDRAW_KEY, std::to_string(ticks));
        DeviceStore::Flush();
    }
}

void NetworkMgr::DeleteWithdrawAccount()
{
    DeviceStore::DeleteKey(WITHDRAW_KEY);
    DeviceStore::Flush();
}

void NetworkMgr::DeleteGuestInfo()
{
    Services::GetBackend().DeleteGuestInfo();
}

void NetworkMgr::DeleteSaveData()
{
    Cloud::Clear();
    Cloud::DeleteAllSaveKey();
}

// The login type is checked first because it decides whether the guest id goes, and it is reset
// further down. With a provider stored, the id is kept.
void NetworkMgr::DeleteUserData()
{
    // Beside a provider's account, a guest id is the only key to some other account.
    if (!IsProvider(GetLoginType()))
        DeleteGuestInfo();
    Services::GetBackend().DeleteInstallation();
    SetLoginType(eLoginType::none);
    SetUserGamerID({});
    DeleteSaveData();
}

} // namespace Kel
