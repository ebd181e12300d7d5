#pragma once

#include "services/backend/SendQueue.h"
#include "services/backend/Transport.h"
#include "services/platform/PrivateFiles.h"

#include <map>
#include <set>

namespace Kel {

enum class eBackendEvent { maintenance, too_many_requests, too_many_requests_locally, other_device_login };

/// The client of the service: the session, the credentials and the chart cache. Main thread only. It never calls back
/// by itself: results come inside Poll, events inside PollEvents, queued results inside the queue's own poll.
class Backend {
public:
    using OnResult = SendQueue::OnResult;

    struct Options {
        std::string appId;
        std::string appKey;
        /// While it answers false, requests fail without leaving.
        std::function<bool()> isReachable;
    };

    Backend(std::unique_ptr<Transport> _transport, PrivateFiles& _files, Options _options = {});
    Backend(const Backend&) = delete;

    // Requests (Backend.cpp)

    void Initialize(OnResult _onResult);
    bool IsInitialized() const { return m_isInitialized; }

    void Send(Call _call, OnResult _onResult);
    SendQueue& Queue() { return m_queue; }
    void Poll();
    /// Polls until the test passes, or nothing more can come, or that long has passed.
    void PollUntil(const std::function<bool()>& _isDone, std::chrono::milliseconds _atMost);

    void SetEventHandler(std::function<void(eBackendEvent)> _handler) { m_onEvent = std::move(_handler); }
    void PollEvents();

    /// Keeps the chart on the device.
    void DownloadChart(int _fileId, OnResult _onResult);
    /// {"rows": [...]}, or empty.
    std::string GetCachedChart(int _fileId) const;

    // The account (Backend.Account.cpp). A sign-in answers "201" for a new account and "200" for a known one.

    /// What the device remembers of its account, which each sign-in carries: a service that had to begin its database
    /// afresh takes the account back under them. A reply that did so names where the damaged database is kept, as
    /// "renewedFrom".
    struct Remembered {
        std::string gamerId;
        std::string nickname;
    };
    void SetRemembered(Remembered _remembered) { m_remembered = std::move(_remembered); }
    /// Makes the device's guest credential if there is none, and has it on the disk before anything is sent.
    void GuestLogin(std::string_view _note, OnResult _onResult);
    void AuthorizeFederation(std::string_view _token, int _federationType, OnResult _onResult);
    void ChangeGuestToFederation(std::string_view _token, int _federationType, OnResult _onResult);
    void RefreshToken(OnResult _onResult);
    void Logout(OnResult _onResult);
    /// Forgets the session, and what was queued in it, without telling the service.
    void DropSession();

    /// "row": "gamerId", "nickname", and "otherWriteAt", the time of the last save by another installation.
    void GetUserInfo(OnResult _onResult);
    void CreateNickname(std::string_view _nickname, OnResult _onResult);
    const std::string& Nickname() const { return m_session.nickname; }
    const std::string& UserInDate() const { return m_session.inDate; }
    /// As it was at the sign-in.
    bool IsChatOpen() const { return m_session.isChatOpen; }

    /// The public half of the guest credential, or empty.
    std::string GetGuestId() const;
    void DeleteGuestInfo();
    /// From here on the service takes this device for another installation.
    void DeleteInstallation();
    /// There is no push service; this is the name that one would reach the installation by.
    std::string GetDeviceToken();

private:
    struct Session {
        std::string accessToken;
        std::string refreshToken;
        std::string inDate;
        std::string nickname;
        bool isChatOpen = false;
    };

    /// Sends, and on success lets the client take note of the reply before the caller hears of it.
    void SendAndNote(Call _call, std::function<void(const std::string&)> _note, OnResult _onResult);
    void Transmit(Call _call, OnResult _onResult);
    void SendReceipt(Call _call, int _triesLeft, OnResult _onResult);
    void Deliver(BackendResult _result, OnResult _onResult);
    void NoteEvent(const BackendResult& _result);

    void StartSession(const std::string& _reply);
    std::string GetInstallation();

    PrivateFiles& m_files;
    Options m_options;
    bool m_isInitialized = false;
    Session m_session;
    Remembered m_remembered;

    SendQueue m_queue;
    size_t m_underWay = 0;
    std::deque<std::function<void()>> m_arrived;
    std::set<eBackendEvent> m_events;
    std::function<void(eBackendEvent)> m_onEvent;
    /// The request ids of receipts whose outcome is unknown, for when the player asks again.
    std::map<std::string, std::string> m_openReceipts;
    std::unique_ptr<Transport> m_transport;
};

} // namespace Kel
