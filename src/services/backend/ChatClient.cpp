/*
 * Keeps the player in a chat channel by asking for news again and again. Join sends a request,
 * whose reply brings the filter words and the recent lines; after that Poll asks for what follows
 * m_lastNumber, one ask at a time. Replies arrive while the Backend is polled, and they only queue
 * events in m_pending, which this class's own Poll then raises in order, so both need polling.
 * Reset voids the replies still due to an old membership. The block list is independent of the
 * channel and is kept in a file.
 */
#include "services/backend/ChatClient.h"

#include "services/backend/Wire.h"

#include <sstream>

namespace Kel {

namespace {

namespace Op = Protocol::Op;

constexpr const char* BLOCK_LIST_FILE = "chat-blocked.txt";
constexpr double ASK_INTERVAL = 1;
constexpr int MAX_REPEATS = 2;
constexpr double REPEAT_WINDOW = 30;

// In UTF-8 the bytes 10xxxxxx continue a character and all others start one, so the two bytes C3
// A9 count once.
bool StartsCharacter(char _byte)
{
    return (_byte & 0xC0) != 0x80;
}

} // namespace

// The event is given as a member pointer and looked up only when Poll raises it: a handler set in
// the meantime is the one called, and without a handler the event is dropped.
template <class Handler, class Argument>
void ChatClient::Raise(Handler Events::*_event, Argument _argument)
{
    m_pending.push_back([this, _event, _argument]() mutable {
        // Masked only now, since the filter is switched on by the join event that comes just before.
        if constexpr (std::is_same_v<Argument, Line>)
            _argument.message = Mask(_argument.message);
        if constexpr (std::is_same_v<Argument, std::vector<Line>>)
            for (Line& line : _argument)
                line.message = Mask(line.message);
        // A copy, so that a handler that calls SetEvents does not destroy itself while it runs.
        if (const Handler handler = m_events.*_event)
            handler(_argument);
    });
}

ChatClient::ChatClient(Backend& _backend, PrivateFiles& _files, std::function<double()> _clock)
    : m_backend(_backend), m_files(_files), m_clock(std::move(_clock))
{
    std::istringstream list(m_files.Read(BLOCK_LIST_FILE));
    for (std::string nickname; std::getline(list, nickname);)
        m_blocked.push_back(nickname);
}

BackendResult ChatClient::GetStatus() const
{
    const Wire::Value status{{"chatServerStatus", {{"chatServer", m_backend.IsChatOpen() ? "y" : "n"}}}};
    return {.statusCode = "200", .json = status.dump()};
}

std::optional<ChatClient::JoinError> ChatClient::Join(std::string_view _group, std::string_view _channelInDate)
{
    if (m_backend.UserInDate().empty())
        return JoinError{ENOTCONN, "not signed in"};
    if (m_state != eState::out)
        return JoinError{EISCONN, "in a channel already"};
    // Set before the reply, so that a second Join is refused meanwhile; OnJoin sets it back to out
    // on a failure.
    m_state = eState::joining;
    Request(Wire::MakeCall(Op::CHAT_JOIN, {{"group", _group}, {"channel", _channelInDate}}), &ChatClient::OnJoin);
    return std::nullopt;
}

void ChatClient::Leave()
{
    if (m_state == eState::out)
        return;
    if (!m_backend.UserInDate().empty())
        m_backend.Send({Op::CHAT_LEAVE}, nullptr);
    // Reset comes first because it empties m_pending, and the event raised before it would be
    // lost.
    Reset();
    Raise(&Events::onLeft, false);
}

void ChatClient::Reset()
{
    m_state = eState::out;
    // This drops the only strong reference, so the weak ones held by requests under way expire.
    m_membership = std::make_shared<bool>();
    // The void reply will no longer clear this flag, and left set it would stop the next channel
    // from ever asking.
    m_isAsking = false;
    m_lastNumber = 0;
    m_pending.clear();
}

void ChatClient::Poll()
{
    if (IsConnected() && !m_isAsking && m_clock() >= m_nextAskTime && !m_backend.UserInDate().empty()) {
        m_isAsking = true;
        // Counted from the asking, not from the reply: a reply that takes three seconds is
        // followed by the next ask at once.
        m_nextAskTime = m_clock() + ASK_INTERVAL;
        Request(Wire::MakeCall(Op::CHAT_POLL, {{"after", m_lastNumber}}), &ChatClient::OnNews);
    }
    while (!m_pending.empty()) {
        // Taken out before it runs, since a handler may call Leave, which clears the queue. What
        // handlers raise is still delivered in this loop.
        const std::function<void()> raise = std::move(m_pending.front());
        m_pending.pop_front();
        raise();
    }
}

void ChatClient::Send(eKind _kind, std::string_view _message, std::string_view)
{
    // Checked before IsRepeated, so a message that cannot be sent does not count as a repeat.
    if (_kind != eKind::channel || !IsConnected())
        return;
    if (IsRepeated(_message))
        Raise(&Events::onMessage, Line{m_backend.Nickname(), m_repeatedText, false});
    else
        Request(Wire::MakeCall(Op::CHAT_SEND, {{"message", _message}}), &ChatClient::OnSent);
}

void ChatClient::Block(const std::string& _nickname, std::function<void(bool)> _onDone)
{
    // Sent without Request, so the answer counts even if the channel is left meanwhile. The
    // callback must not be empty, as it is called on failures too.
    m_backend.Send(Calls::FindUser(_nickname), [this, _nickname, _onDone](const BackendResult& _result) {
        // Checked at the reply: of two calls for one name under way together, the second finds it
        // listed and answers false.
        const bool isBlocked =
            _result.HasRow() && _nickname != m_backend.Nickname() && std::ranges::count(m_blocked, _nickname) == 0;
        if (isBlocked) {
            m_blocked.push_back(_nickname);
            SaveBlockList();
        }
        _onDone(isBlocked);
    });
}

bool ChatClient::Unblock(const std::string& _nickname)
{
    if (std::erase(m_blocked, _nickname) == 0)
        return false;
    SaveBlockList();
    return true;
}

void ChatClient::Request(Call _call, void (ChatClient::*_onResult)(const BackendResult&))
{
    // Held weakly, since a strong pointer would itself keep the old membership alive and let late
    // replies through.
    m_backend.Send(std::move(_call),
                   [this, _onResult, membership = std::weak_ptr(m_membership)](const BackendResult& _result) {
                       if (!membership.expired())
                           (this->*_onResult)(_result);
                   });
}

void ChatClient::OnJoin(const BackendResult& _result)
{
    m_state = _result.IsSuccess() ? eState::joined : eState::out;
    Raise(&Events::onJoined, _result.IsSuccess());
    if (!_result.IsSuccess())
        return;

    // Not const, so that [] gives null for a missing key; looping over null does nothing.
    Wire::Value reply = Wire::ParseObject(_result.json);
    m_filterWords.clear();
    // An empty word must stay out: it matches everywhere and has an empty mask, so the loop in
    // Mask would never end.
    for (const Wire::Value& word : reply["filter"])
        if (word.is_string() && word != "")
            m_filterWords.push_back(word);
    Raise(&Events::onRecentLog, TakeLines(_result.json));
}

void ChatClient::OnNews(const BackendResult& _result)
{
    m_isAsking = false;
    if (_result.IsSuccess()) {
        const std::vector<Line> lines = TakeLines(_result.json);
        // TakeLines gives the newest first, so going backwards raises the lines in the order they
        // were written.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            Raise(&Events::onMessage, *line);
    } else if (_result.statusCode == "403" || _result.statusCode == "404") {
        // Any other failure may pass, and the next ask will bring what was missed.
        Reset();
        Raise(&Events::onLeft, true);
    }
}

void ChatClient::OnSent(const BackendResult&)
{
    // Makes the next Poll ask without waiting out the interval, or as soon as an ask under way is
    // answered.
    m_nextAskTime = 0;
}

std::vector<ChatClient::Line> ChatClient::TakeLines(const std::string& _reply)
{
    Wire::Value reply = Wire::ParseObject(_reply);
    // Without a whole number the old one stays, and the next ask starts from the same place.
    if (reply["last"].is_number_integer())
        m_lastNumber = reply["last"];

    std::vector<Line> lines;
    for (const Wire::Value& entry : reply["messages"]) {
        Line line{Wire::GetText(entry, "nickname"), Wire::GetText(entry, "message"),
                  !entry.contains("isRemote") || entry["isRemote"] != false};
        if (std::ranges::count(m_blocked, line.nickname) == 0)
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string ChatClient::Mask(std::string _message) const
{
    if (!m_isFilterOn)
        return _message;
    for (const std::string& word : m_filterWords) {
        std::string mask;
        for (auto count = std::ranges::count_if(word, StartsCharacter); count > 0; --count)
            mask += m_replacement;
        // The search goes on behind the mask, or a replacement that contains the word would be
        // found forever. For "bad", "badbad" is masked at 0 and then at 3.
        for (size_t at = _message.find(word); at != std::string::npos; at = _message.find(word, at + mask.size()))
            _message.replace(at, word.size(), mask);
    }
    return _message;
}

// The window runs from the previous attempt, held back or not. The same text at 0, 20 and 40
// seconds counts 1, 2, 3, and the third is held back; at 70 it counts 1 again.
bool ChatClient::IsRepeated(std::string_view _message)
{
    const bool isSame = _message == m_lastMessage && m_clock() - m_lastMessageTime < REPEAT_WINDOW;
    m_repeatCount = isSame ? m_repeatCount + 1 : 1;
    m_lastMessage = _message;
    m_lastMessageTime = m_clock();
    return m_repeatCount > MAX_REPEATS;
}

void ChatClient::SaveBlockList()
{
    std::string list;
    for (const std::string& nickname : m_blocked)
        list += nickname + "\n";
    try {
        m_files.Write(BLOCK_LIST_FILE, list);
    } catch (const std::exception&) {
        // On a full disk the list still holds for this run.
    }
}

} // namespace Kel
