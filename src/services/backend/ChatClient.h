#pragma once

#include "services/backend/Backend.h"

#include <optional>

namespace Kel {

/// The chat, over the backend's requests: one channel at a time, asked for news every second. Events are raised only
/// inside Poll. Channels are listed with Calls::ChatChannels.
class ChatClient {
public:
    struct Line {
        std::string nickname;
        std::string message;
        /// False for the player's own, which come back like all others.
        bool isRemote = true;
    };

    struct JoinError {
        int socketErrorCode;
        std::string reason;
    };

    /// All are about the player's own membership.
    struct Events {
        std::function<void(bool _isSuccess)> onJoined;
        /// True when the service ended it, false after Leave.
        std::function<void(bool _isRemoteDisconnect)> onLeft;
        /// Right after a join, newest first.
        std::function<void(const std::vector<Line>&)> onRecentLog;
        std::function<void(const Line&)> onMessage;
    };

    /// Only channel messages are carried: the game shows no others.
    enum class eKind { channel, guild, whisper, global };

    /// The clock gives real seconds.
    ChatClient(Backend& _backend, PrivateFiles& _files, std::function<double()> _clock);
    ChatClient(const ChatClient&) = delete;

    void SetEvents(Events _events) { m_events = std::move(_events); }
    /// "chatServerStatus"."chatServer" is "y" when the chat is open.
    BackendResult GetStatus() const;

    /// Refused at once while nobody is signed in, and while another join is under way or stands.
    std::optional<JoinError> Join(std::string_view _group, std::string_view _channelInDate);
    void Leave();
    /// Forgets the channel and all undelivered events.
    void Reset();
    bool IsConnected() const { return m_state == eState::joined; }
    void Poll();

    /// The same message a third time in a row is not sent; the player alone sees the repeated-message text instead.
    /// The nickname is a whisper's addressee.
    void Send(eKind _kind, std::string_view _message, std::string_view _toNickname = {});
    void SetRepeatedMessageText(std::string _text) { m_repeatedText = std::move(_text); }
    /// Masks the operator's words, a replacement for each character.
    void SetFilterUse(bool _isOn) { m_isFilterOn = _isOn; }
    void SetFilterReplacement(std::string _character) { m_replacement = std::move(_character); }

    /// False for the player's own name, one that is blocked already, and one that nobody has. The list is kept on the
    /// device, and lines of those on it are dropped.
    void Block(const std::string& _nickname, std::function<void(bool)> _onDone);
    bool Unblock(const std::string& _nickname);
    const std::vector<std::string>& GetBlockList() const { return m_blocked; }

private:
    enum class eState { out, joining, joined };

    /// Sends a request whose result counts only if the membership is still the same.
    void Request(Call _call, void (ChatClient::*_onResult)(const BackendResult&));
    void OnJoin(const BackendResult& _result);
    void OnNews(const BackendResult& _result);
    void OnSent(const BackendResult& _result);
    /// Newest first, without blocked senders.
    std::vector<Line> TakeLines(const std::string& _reply);
    std::string Mask(std::string _message) const;
    bool IsRepeated(std::string_view _message);
    void SaveBlockList();

    template <class Handler, class Argument>
    void Raise(Handler Events::*_event, Argument _argument);

    Backend& m_backend;
    PrivateFiles& m_files;
    std::function<double()> m_clock;
    Events m_events;
    std::deque<std::function<void()>> m_pending;

    eState m_state = eState::out;
    /// Replaced with each membership, which makes replies that were meant for the last one void.
    std::shared_ptr<bool> m_membership = std::make_shared<bool>();
    int64_t m_lastNumber = 0;
    double m_nextAskTime = 0;
    bool m_isAsking = false;

    std::string m_lastMessage;
    double m_lastMessageTime = 0;
    int m_repeatCount = 0;
    std::string m_repeatedText;

    bool m_isFilterOn = false;
    std::string m_replacement = "*";
    std::vector<std::string> m_filterWords;
    std::vector<std::string> m_blocked;
};

} // namespace Kel
