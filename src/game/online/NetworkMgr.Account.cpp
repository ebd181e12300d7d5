/*
 * Handles the player's account on the backend: profile, nickname, country and push token.
 * GetUserInfo compares the server's profile with what this device stores, and clears local data
 * that does not match before it lets the caller go on. The other requests run their success
 * callback only after a successful reply, and lead failures to a nickname message, the common
 * error check or the general report.
 */
#include "game/online/NetworkMgr.h"
#include "engine/device/DeviceStore.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/online/OnlineTexts.h"
#include "game/online/Services.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

namespace {

constexpr int TEXT_NICKNAME_TAKEN = 307;
constexpr std::string_view GAMER_ID_KEY = "user_gamer_id";
/// The last save by another installation that this device knows of.
constexpr std::string_view OTHER_WRITE_KEY = "other_write_at";

eCountry CountryOf(eLanguage _language)
{
    switch (_language) {
    case eLanguage::Korean:
        return eCountry::south_korea;
    case eLanguage::Japanese:
        return eCountry::japan;
    case eLanguage::Indonesian:
        return eCountry::indonesia;
    case eLanguage::Thai:
        return eCountry::thailand;
    case eLanguage::Spanish:
        return eCountry::spain;
    case eLanguage::Portuguese:
        return eCountry::portugal;
    case eLanguage::ChineseSimplified:
    case eLanguage::ChineseTraditional:
        return eCountry::china;
    // A language without a case of its own still needs a country to send, and takes this one.
    default:
        return eCountry::united_states;
    }
}

} // namespace

std::string NetworkMgr::GamerId()
{
    return Existing() ? Existing()->m_GamerId : "";
}

// The id remembered on the device, which can be that of an earlier account; GamerId gives the one
// from the latest profile reply.
std::string NetworkMgr::GetUserGamerID()
{
    return DeviceStore::GetString(GAMER_ID_KEY);
}

void NetworkMgr::SetUserGamerID(std::string_view _id)
{
    DeviceStore::SetString(GAMER_ID_KEY, _id);
}

std::string NetworkMgr::GetUserNickname()
{
    return Services::GetBackend().Nickname();
}

std::string NetworkMgr::GetUserInDate()
{
    return Services::GetBackend().UserInDate();
}

void NetworkMgr::GetUserInfo(Action _onComplete)
{
    const auto take = [this, _onComplete](const Json& _reply) {
        const Json& row = _reply["row"];
        m_GamerId = row["gamerId"].AsText();
        const std::string nickname = row["nickname"].AsText();
        // With no id stored there is no former account to differ from, so only a different stored
        // id counts.
        const bool isOtherAccount = !GetUserGamerID().empty() && GetUserGamerID() != m_GamerId;
        // A profile that could not be read was cleared as it loaded, and tells nothing of whose the other copies are.
        const std::string& deviceNickname = User::Instance().nickname;
        const bool isOtherProfile = !DeviceStore::GetString(User::SAVE_KEY()).empty() && nickname != deviceNickname;
        // A server profile without a nickname also clears the local save, so that old progress on
        // this device does not pass into an account that has no profile yet.
        if (isOtherAccount || nickname.empty() || isOtherProfile)
            DeleteSaveData();
        // Written after the comparison above, which needs the previous id.
        SetUserGamerID(m_GamerId);

        // This device may have stamped stale tables since the account was played elsewhere.
        if (const std::string otherWrite = row["otherWriteAt"].AsText();
            otherWrite != DeviceStore::GetString(OTHER_WRITE_KEY)) {
            // The ticks go before the new marker is stored. If the game stops in between, the
            // marker still differs and the next call deletes them again.
            Cloud::DeleteAllSaveTicks();
            DeviceStore::SetString(OTHER_WRITE_KEY, otherWrite);
            DeviceStore::Flush();
        }
        _onComplete();
    };
    Services::GetBackend().GetUserInfo(Bind(Dispatch({take}, false)));
}

void NetworkMgr::CreateNickname(std::string _nick, Action _onSuccess)
{
    const auto onCreated = [this, _onSuccess](const BackendResult& _result) {
        if (!_result.IsSuccess()) {
            ReportNicknameError(_result);
            return;
        }
        _onSuccess();
        AppsFlyerMgr::SendEventOneTime(
            eEVENT_TYPE::creat_player,
            AppsFlyerMgr::GetEventParam({eEVENT_PARAM::market_type, eEVENT_PARAM::auth_type}));
    };
    // The flag can be ignored, because the check calls back only when the name is free. Another
    // player may take the name between the two requests, so onCreated handles the nickname errors
    // as well.
    CheckNicknameDuplication(_nick, [=, this](bool) { Services::GetBackend().CreateNickname(_nick, Bind(onCreated)); });
}

void NetworkMgr::CheckNicknameDuplication(std::string_view _nick, Callback<void(bool)> _onDuplication)
{
    // Without a login nothing is sent and the callback does not run.
    if (!IsLoggedIn())
        return;
    Send(Calls::CheckNickname(_nick), [this, _onDuplication](const BackendResult& _result) {
        // The callback receives false or is not called: a taken name arrives as an error code and
        // is shown by ReportNicknameError.
        if (_result.IsSuccess())
            _onDuplication(false);
        else
            ReportNicknameError(_result);
    });
}

void NetworkMgr::ReportNicknameError(const BackendResult& _result)
{
    // The success callback does not run after an error, so the busy indicator is taken down here,
    // ahead of the message.
    PopupIndicator::Instance().Hide();
    if (_result.errorCode == "DuplicatedParameterException")
        ShowErrorPopup(Localize::Get(TEXT_NICKNAME_TAKEN));
    else if (_result.errorCode == "BadParameterException" || _result.errorCode == "UndefinedParameterException")
        ShowErrorPopup(Localize::Get(TEXT_NICKNAME_INVALID));
    else
        ReportError(_result);
}

// On failure _onError learns whether the error is a common one, the sort that CheckCommonError
// deals with right afterwards. Only one of the two callbacks runs for a reply.
void NetworkMgr::UpdateMyCountryCode(Action _onComplete, Callback<void(bool)> _onError)
{
    Send(Calls::SetCountry(CountryOf(User::systemLanguage())), [=, this](const BackendResult& _result) {
        if (_result.IsSuccess())
            return _onComplete();
        // The caller undoes its part before the policy's popup or renewal begins.
        _onError(IsCommonError(_result));
        CheckCommonError(_result);
    });
}

void NetworkMgr::PutDeviceToken(bool _silence, Action _onSuccess)
{
    SetDeviceToken(Services::GetBackend().GetDeviceToken(), _silence, std::move(_onSuccess));
}

void NetworkMgr::DeleteDeviceToken(bool _silence, Action _onSuccess)
{
    // Removing the token is the same request as setting it, sent with a default-constructed one.
    SetDeviceToken({}, _silence, std::move(_onSuccess));
}

// Hides the busy indicator on any reply. After a failure _onSuccess does not run: a silent call
// goes only through the common error check, and any other call is reported in full.
void NetworkMgr::SetDeviceToken(std::string_view _token, bool _silence, Action _onSuccess)
{
    Send(Calls::SetPushToken(_token), [=, this](const BackendResult& _result) {
        PopupIndicator::Instance().Hide();
        if (_result.IsSuccess())
            _onSuccess();
        else if (_silence)
            CheckCommonError(_result, true);
        else
            ReportError(_result);
    });
}

} // namespace Kel
