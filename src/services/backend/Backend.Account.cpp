/*
 * Signs players in and out and keeps the guest and installation files that outlast a run. A
 * sign-in gathers its identity from those files, sends it through SendAndNote, and on success its
 * note starts the session before the caller hears of it. Later calls read the tokens from
 * m_session, which changes only through such notes and DropSession.
 */
#include "services/backend/Backend.h"
#include "server/protocol/Secrets.h"
#include "services/backend/Wire.h"

namespace Kel {

namespace {

using namespace Protocol;
using Wire::GetText;
using Wire::MakeCall;
using Wire::ParseObject;

/// {"id", "secret", "isNew"}; a new one has not been confirmed by the service yet.
constexpr const char* GUEST_FILE = "guest.dat";
/// The installation's id. Tokens are never stored: every run signs in.
constexpr const char* INSTALLATION_FILE = "backend.dat";

Wire::Value LoadOrMakeGuest(PrivateFiles& _files)
{
    // An entry without an id counts as no guest.
    Wire::Value guest = ParseObject(_files.Read(GUEST_FILE));
    if (GetText(guest, "id").empty()) {
        guest = {{"id", RandomHex(ID_BYTES)}, {"secret", RandomHex(SECRET_BYTES)}, {"isNew", true}};
        // Saved before anything is sent, so that if the reply is lost, the next try uses the same
        // id and secret instead of leaving a second account behind.
        _files.Write(GUEST_FILE, guest.dump());
    }
    return guest;
}

void AddRemembered(Wire::Value& _body, const Backend::Remembered& _remembered)
{
    // Empty values are left out of the body altogether.
    for (const auto& [name, value] : {std::pair{"gamerId", &_remembered.gamerId}, {"nickname", &_remembered.nickname}})
        if (!value->empty())
            _body[name] = *value;
}

} // namespace

void Backend::GuestLogin(std::string_view _note, OnResult _onResult)
{
    Wire::Value guest;
    Wire::Value body;
    try {
        // Two copies: body gains the fields of this request, while guest keeps just what belongs
        // in the file.
        body = guest = LoadOrMakeGuest(m_files);
        body.update({{"installation", GetInstallation()}, {"note", _note}});
        AddRemembered(body, m_remembered);
    } catch (const std::exception& error) {
        // Even a failure on the device goes through Deliver, so the caller's callback runs from a
        // later Poll and not inside this call.
        Deliver({.message = error.what()}, std::move(_onResult));
        return;
    }

    const auto note = [this, guest](const std::string& _reply) mutable {
        // The exchange gives the old value, so the file is rewritten only on the first success of
        // a new guest. If that write throws, no session starts and SendAndNote reports a failure.
        if (std::exchange(guest["isNew"], false) == true)
            m_files.Write(GUEST_FILE, guest.dump());
        StartSession(_reply);
    };
    SendAndNote(MakeCall(Op::GUEST_SIGN_IN, body), note, std::move(_onResult));
}

void Backend::AuthorizeFederation(std::string_view _token, int _federationType, OnResult _onResult)
{
    Wire::Value body{{"token", _token}, {"type", _federationType}};
    try {
        body["installation"] = GetInstallation();
        AddRemembered(body, m_remembered);
    } catch (const std::exception& error) {
        Deliver({.message = error.what()}, std::move(_onResult));
        return;
    }
    const auto note = [this](const std::string& _reply) { StartSession(_reply); };
    SendAndNote(MakeCall(Op::FEDERATED_SIGN_IN, body), note, std::move(_onResult));
}

void Backend::ChangeGuestToFederation(std::string_view _token, int _federationType, OnResult _onResult)
{
    // There is nothing to note: linking leaves the current session and its tokens in place.
    Send(MakeCall(Op::LINK, {{"token", _token}, {"type", _federationType}}), std::move(_onResult));
}

void Backend::RefreshToken(OnResult _onResult)
{
    const auto note = [this](const std::string& _reply) {
        // Only the access token is replaced; the refresh token stays for the next time.
        m_session.accessToken = GetText(ParseObject(_reply), "accessToken");
    };
    SendAndNote(MakeCall(Op::REFRESH_TOKEN, {{"refreshToken", m_session.refreshToken}}), note, std::move(_onResult));
}

void Backend::Logout(OnResult _onResult)
{
    // Runs on success only, so a sign-out that fails keeps the session.
    const auto note = [this](const std::string&) { DropSession(); };
    SendAndNote({Op::SIGN_OUT}, note, std::move(_onResult));
}

void Backend::DropSession()
{
    m_session = {};
    // Transmit adds the access token at the moment of sending, so a call left in the queue would
    // go out under the next player's session.
    m_queue.Clear();
}

void Backend::GetUserInfo(OnResult _onResult)
{
    const auto note = [this](const std::string& _reply) {
        m_session.nickname = GetText(ParseObject(_reply)["row"], "nickname");
    };
    SendAndNote({Op::USER_INFO}, note, std::move(_onResult));
}

void Backend::CreateNickname(std::string_view _nickname, OnResult _onResult)
{
    const auto note = [this](const std::string& _reply) {
        m_session.nickname = GetText(ParseObject(_reply), "nickname");
    };
    SendAndNote(MakeCall(Op::SET_NICKNAME, {{"nickname", _nickname}}), note, std::move(_onResult));
}

std::string Backend::GetGuestId() const
{
    return GetText(ParseObject(m_files.Read(GUEST_FILE)), "id");
}

void Backend::DeleteGuestInfo()
{
    // The session in memory is untouched. The next guest sign-in makes a new id and secret.
    m_files.Delete(GUEST_FILE);
}

void Backend::DeleteInstallation()
{
    m_files.Delete(INSTALLATION_FILE);
}

std::string Backend::GetDeviceToken()
{
    // The same installation gives the same token every time, until its file is deleted and a new
    // id drawn.
    return Hash("push " + GetInstallation());
}

void Backend::StartSession(const std::string& _reply)
{
    const Wire::Value reply = ParseObject(_reply);
    // Clears the queue of the previous session before the new tokens are in place.
    DropSession();
    m_session = {GetText(reply, "accessToken"), GetText(reply, "refreshToken"), GetText(reply, "inDate"),
                 GetText(reply, "nickname"), GetText(reply, "chatServer") == "y"};
}

std::string Backend::GetInstallation()
{
    std::string installation = m_files.Read(INSTALLATION_FILE);
    // Missing or spoiled content is replaced by a new id, which is saved before anyone uses it.
    if (!IsHex(installation, ID_BYTES)) {
        installation = RandomHex(ID_BYTES);
        m_files.Write(INSTALLATION_FILE, installation);
    }
    return installation;
}

} // namespace Kel
