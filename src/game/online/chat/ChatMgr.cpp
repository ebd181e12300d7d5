/*
 * Keeps the player in one chat channel and stores the last lines of each group. A join runs from
 * JoinChannel through a short delay to SearchChannel, then ChooseChannel and JoinChannelInternal,
 * and counts as done when the client reports it to OnJoined. The client's events, set up in
 * ChatHandlers, bring in the lines, which are stored under the connected group's name and passed
 * to the panel if there is one. A new attempt makes the replies to earlier searches void through
 * m_searchNumber.
 */
#include "game/online/chat/ChatMgr.h"

#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/online/NetworkMgr.h"
#include "game/online/Services.h"
#include "game/online/chat/ChatPanel.h"
#include "game/online/profiles/NetPlayerInfo.h"
#include "game/online/profiles/Untrusted.h"
#include "game/online/ranking/Ranking.h"
#include "services/backend/ChatClient.h"

namespace Kel {

KEL_COMPONENT(ChatMgr)

namespace {

constexpr int TEXT_REPEATED_MESSAGE = 1200083;
constexpr float JOIN_DELAY = 1;
/// A channel with this many members is left to those who are in it.
constexpr int CROWDED_USER_CNT = 190;

ChatMgr::ChatItem ToItem(const ChatClient::Line& _line)
{
    return {_line.nickname, ChatMgr::GetReplaceMsg(_line.message)};
}

/// Reads a sender's stage rank, which the panel shows as it comes: it hears of every rank read.
void CheckRankingItem(const std::string& _nickname)
{
    Ranking::DownloadPlayerStageRankingData(_nickname, nullptr);
}

void CheckPlayerInfoItem(const std::string& _nickname)
{
    NetPlayerInfo::DownloadData(_nickname, [_nickname] {
        if (ChatPanel::Instance)
            ChatPanel::Instance->RefreshItem(_nickname);
    });
}

} // namespace

void ChatMgr::OnCreate()
{
    Instance = this;
}

void ChatMgr::OnStart()
{
    // The handlers go in first, because the status check goes straight on to a search and a join.
    ChatHandlers();
    GetChatStatus();
}

void ChatMgr::OnUpdate()
{
    Services::GetChat().Poll();
}

void ChatMgr::OnPause(bool _isPaused)
{
    if (!_isPaused)
        return ReJoinChannel();
    // Leaving is followed by a poll right here, without waiting for the next OnUpdate.
    LeaveChannel();
    Services::GetChat().Poll();
}

void ChatMgr::OnDestroy()
{
    // The events capture this object, so they are taken away before the leave and the reset, which
    // could otherwise call into it while it is being destroyed.
    Services::GetChat().SetEvents({});
    LeaveChannel();
    Services::GetChat().Reset();
}

void ChatMgr::ChatHandlers()
{
    ChatClient& client = Services::GetChat();
    client.SetFilterReplacement("□");
    client.SetRepeatedMessageText(Localize::Get(TEXT_REPEATED_MESSAGE));

    const auto onRecentLog = [this](const std::vector<ChatClient::Line>& _newestFirst) {
        std::vector<ChatItem> items;
        // The client lists the newest line first, while the stored lines run from oldest to
        // newest.
        std::transform(_newestFirst.rbegin(), _newestFirst.rend(), std::back_inserter(items), &ToItem);
        SetChatItems(items);
    };
    client.SetEvents({.onJoined = [this](bool _isSuccess) { OnJoined(_isSuccess); },
                      .onLeft = [this](bool _isRemote) { OnLeft(_isRemote); },
                      .onRecentLog = onRecentLog,
                      .onMessage = [this](const ChatClient::Line& _line) { OnMessage(ToItem(_line)); }});
}

void ChatMgr::GetChatStatus()
{
    const BackendResult status = Services::GetChat().GetStatus();
    // Anything but a successful answer of "y" leaves the chat closed. SearchChannel then returns
    // without a request, for later joins too.
    m_chatStatus = status.IsSuccess() && Json::Parse(status.json)["chatServerStatus"]["chatServer"].AsText() == "y";
    SearchChannel(std::string(AutoPublicGroupName), true);
}

void ChatMgr::JoinChannel(std::string_view _groupName)
{
    // Ends a join still in its delay, so of several quick requests only the last goes on to
    // search.
    StopAllSequences();
    // The name is copied into the sequence, since the caller's view need not last through the
    // wait.
    StartSequence(ProcessJoin(std::string(_groupName)));
}

void ChatMgr::ReJoinChannel()
{
    JoinChannel(m_connectGroupName.empty() ? AutoPublicGroupName : m_connectGroupName);
}

Sequence ChatMgr::ProcessJoin(std::string _groupName)
{
    ResetConnect();
    co_await Wait::RealSeconds(JOIN_DELAY);
    SearchChannel(_groupName, true);
}

void ChatMgr::LeaveChannel()
{
    m_isJoined = false;
    if (Services::GetChat().IsConnected())
        Services::GetChat().Leave();
}

void ChatMgr::ResetConnect()
{
    m_isJoined = false;
    // Makes the reply to a search still under way stale, even though no new search starts until
    // the delay is over.
    ++m_searchNumber;
    Services::GetChat().Reset();
}

void ChatMgr::SearchChannel(const std::string& _groupName, bool _mayAskAgain)
{
    if (!m_chatStatus)
        return;

    m_connectGroupName = _groupName;
    // Each search remembers its own number. If search 4 is under way and ResetConnect moves the
    // count to 5, the next search is 6, and a late reply to 4 is dropped.
    const auto onChannels = [this, _mayAskAgain, search = ++m_searchNumber](const BackendResult& _result) {
        if (search != m_searchNumber)
            return;
        if (_result.IsSuccess())
            ChooseChannel(Json::Parse(_result.json)["rows"], _mayAskAgain);
        else
            ChatPanel::ShowErrorPopup(NetworkMgr::GetErrorMsg(_result));
    };
    NetworkMgr::Instance().Send(Calls::ChatChannels(_groupName), {this, onChannels});
}

void ChatMgr::ChooseChannel(const Json& _channels, bool _mayAskAgain)
{
    bool foundFull = false;
    for (const Json& channel : _channels.Items()) {
        // A number that can't be read counts as 0. An unreadable limit therefore makes the channel
        // look full, and it is not joined.
        const int members = TryParseInt(channel["joinedUserCount"].AsText()).value_or(0);
        if (members >= CROWDED_USER_CNT)
            continue;
        // The first channel with room is taken: 120 members of 200 is joined, 100 of 100 is only
        // noted as full, and 190 of 200 was already skipped above as crowded.
        if (members < TryParseInt(channel["maxUserCount"].AsText()).value_or(0))
            return JoinChannelInternal(channel["inDate"].AsText());
        foundFull = true;
    }
    // The second search passes false, so full channels cause one repeat at most. A list of nothing
    // but crowded channels causes none.
    if (foundFull && _mayAskAgain)
        SearchChannel(m_connectGroupName, false);
}

void ChatMgr::JoinChannelInternal(std::string_view _channelInDate)
{
    // An error returned here means that the attempt failed at once. Otherwise m_isJoined stays
    // false until OnJoined hears of a success.
    if (const std::optional<ChatClient::JoinError> error =
            Services::GetChat().Join(m_connectGroupName, _channelInDate)) {
        ResetConnect();
        ChatPanel::ShowErrorPopup(Format("nSocketErrorCode:{0}\nReason:{1}", error->socketErrorCode, error->reason));
    }
}

void ChatMgr::OnJoined(bool _isSuccess)
{
    if (!_isSuccess)
        return ResetConnect();
    m_isJoined = true;
    Services::GetChat().SetFilterUse(true);
}

void ChatMgr::OnLeft(bool _isRemoteDisconnect)
{
    m_isJoined = false;
    // A connection lost from the other side is joined again in the same group. Any other leave
    // empties that group's stored lines and refreshes the panel.
    _isRemoteDisconnect ? ReJoinChannel() : SetChatItems({});
}

void ChatMgr::OnMessage(const ChatItem& _item)
{
    AddChatItem(_item);
    if (ChatPanel::Instance)
        ChatPanel::Instance->AddItem(_item);
    // Both requests follow the adding of the line, which is shown without waiting for them. The
    // sender's details redraw it when they arrive.
    CheckRankingItem(_item.Nickname);
    CheckPlayerInfoItem(_item.Nickname);
}

void ChatMgr::SetChatItems(const std::vector<ChatItem>& _items)
{
    m_ChatItems[m_connectGroupName].clear();
    std::vector<std::string> nicknames;
    for (const ChatItem& item : _items) {
        AddChatItem(item);
        if (std::ranges::find(nicknames, item.Nickname) == nicknames.end())
            nicknames.push_back(item.Nickname);
    }
    // One request of each kind a sender, however many of the lines are theirs.
    std::ranges::for_each(nicknames, &CheckRankingItem);
    std::ranges::for_each(nicknames, &CheckPlayerInfoItem);
    if (ChatPanel::Instance)
        ChatPanel::Instance->Refresh();
}

void ChatMgr::AddChatItem(const ChatItem& _item)
{
    std::vector<ChatItem>& items = m_ChatItems[m_connectGroupName];
    // At 30 lines the oldest is dropped first, so the list never grows past the limit.
    if (items.size() >= MAX_CHAT_MSG_CNT)
        items.erase(items.begin());
    items.push_back(_item);
}

std::string ChatMgr::GetReplaceMsg(std::string_view _text)
{
    std::string text = ToOneLine(std::string(_text));
    std::erase_if(text, [](char _c) { return _c == '<' || _c == '/' || _c == '>'; });
    return text;
}

} // namespace Kel
