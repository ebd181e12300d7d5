#pragma once

#include "engine/records/Json.h"
#include "game/core/OBJ.h"
#include <map>

namespace Kel {

/// The game scene's chat client. It joins a channel of a group, keeps the group's last lines, and leaves while the
/// application is paused.
class ChatMgr : public OBJ {
public:
    static constexpr std::string_view AutoPublicGroupName = "AutoPublic";
    static constexpr std::string_view AutoClassGroupName = "AutoClass";
    static constexpr size_t MAX_CHAT_MSG_CNT = 30;

    static inline Ref<ChatMgr> Instance;

    struct ChatItem {
        std::string Nickname;
        std::string Contents;
    };

    /// The player is in a channel and may send.
    bool ChatJoind() const { return m_isJoined; }
    /// Drops the present channel, and after a second looks for one of the group.
    void JoinChannel(std::string_view _groupName);
    void ReJoinChannel();
    void LeaveChannel();

    /// Oldest first.
    const std::vector<ChatItem>& GetChatItems(std::string_view _groupName)
    {
        return m_ChatItems[std::string(_groupName)];
    }
    /// Without the characters of markup and of commands, and on one line.
    static std::string GetReplaceMsg(std::string_view _text);

    // Sending and blocking (ChatMgr.Send.cpp); the player is told how it went.

    /// A message that begins with "/" is a command. Outside a channel the message is dropped and a join begins.
    void Chat(std::string_view _message);
    void BlockUser(const std::string& _nickname, Action _onSuccess);
    bool UnBlockUser(const std::string& _nickname);
    /// Empty outside a channel.
    std::vector<std::string> GetBlockUserList() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool _isPaused) override;
    void OnDestroy() override;

    void ChatHandlers();
    void GetChatStatus();
    void ResetConnect();
    Sequence ProcessJoin(std::string _groupName);
    /// When the channels with few enough members turn out to be full, the list may be asked for once more.
    void SearchChannel(const std::string& _groupName, bool _mayAskAgain);
    void ChooseChannel(const Json& _channels, bool _mayAskAgain);
    void JoinChannelInternal(std::string_view _channelInDate);

    void OnJoined(bool _isSuccess);
    void OnLeft(bool _isRemoteDisconnect);
    void OnMessage(const ChatItem& _item);
    /// Replaces the lines of the connected group.
    void SetChatItems(const std::vector<ChatItem>& _items);
    void AddChatItem(const ChatItem& _item);

    void RunCommand(std::string_view _message);
    void ReportUser(const std::string& _nickname);

    std::string m_connectGroupName;
    /// The service has said that its chat is open.
    bool m_chatStatus = false;
    bool m_isJoined = false;
    /// Counts the searches, of which only the last is followed up.
    int m_searchNumber = 0;
    std::map<std::string, std::vector<ChatItem>> m_ChatItems;
};

} // namespace Kel
