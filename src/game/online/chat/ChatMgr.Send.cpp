/*
 * Handles what the player sends to the chat. Chat makes the general checks and passes a plain line
 * to the joined channel, while a line that starts with a slash goes to RunCommand, which picks the
 * client call for it. Refusals and the results of blocking reach the player as toasts through
 * Tell.
 */
#include "game/online/chat/ChatMgr.h"

#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/online/NetworkMgr.h"
#include "game/online/Services.h"
#include "game/online/chat/ChatPanel.h"
#include "server/protocol/Protocol.h"
#include "services/backend/ChatClient.h"

namespace Kel {

namespace {

constexpr int TEXT_EMPTY_MESSAGE = 1200070;
constexpr int TEXT_BLOCK_FAILED = 1200072;
constexpr int TEXT_BLOCKED = 1200073;
constexpr int TEXT_UNBLOCK_FAILED = 1200074;
constexpr int TEXT_UNBLOCKED = 1200075;
constexpr int TEXT_UNKNOWN_COMMAND = 1200076;
constexpr int TEXT_INCOMPLETE_COMMAND = 1200077;
constexpr int TEXT_TOO_LONG = 1200079;

void Tell(int _textId, std::string_view _nickname = {})
{
    // The nickname is cleaned like a chat line before it goes into the localised text.
    ChatPanel::ShowToastMsg(Localize::Get(_textId, ChatMgr::GetReplaceMsg(_nickname)));
}

} // namespace

void ChatMgr::Chat(std::string_view _message)
{
    // The order matters: the length is checked before commands are recognised, so a command's name
    // and argument count towards the limit. It is counted in UTF-16 units, not bytes: "가" is three
    // bytes in UTF-8 but one unit.
    if (!m_isJoined)
        ReJoinChannel();
    else if (CountUtf16Units(_message) > Protocol::MAX_CHAT_LENGTH)
        Tell(TEXT_TOO_LONG);
    else if (_message.empty())
        Tell(TEXT_EMPTY_MESSAGE);
    else if (_message.starts_with('/'))
        RunCommand(_message);
    else
        Services::GetChat().Send(ChatClient::eKind::channel, _message);
}

void ChatMgr::RunCommand(std::string_view _message)
{
    const std::vector<std::string_view> words = Split(_message, " ");
    const std::string_view command = words.front();
    const std::string argument(words.size() > 1 ? words[1] : "");

    if (command == "/all" && words.size() > 1)
        return Services::GetChat().Send(ChatClient::eKind::global, argument);

    if (command == "/ㄱ" || command == "/w" || command == "/귓") {
        // Skips the command, the nickname and the two spaces around it. For "/w Bob hi" that is 2
        // + 3 + 2 = 7, where "hi" begins; "/w Bob" has only 6 characters, so it is incomplete. The
        // rest is taken whole, with its spaces.
        const size_t start = command.size() + argument.size() + 2;
        if (start >= _message.size())
            return Tell(TEXT_INCOMPLETE_COMMAND);
        return Services::GetChat().Send(ChatClient::eKind::whisper, _message.substr(start), argument);
    }

    const bool isUnblock = command == "/ub" || command == "/차단해제";
    const bool isBlock = command == "/b" || command == "/차단";
    if (!isUnblock && !isBlock && command != "/신고")
        Tell(TEXT_UNKNOWN_COMMAND);
    else if (argument.empty())
        Tell(TEXT_INCOMPLETE_COMMAND);
    else if (isUnblock)
        UnBlockUser(argument);
    else if (isBlock)
        BlockUser(argument, nullptr);
    else
        ReportUser(argument);
}

void ChatMgr::BlockUser(const std::string& _nickname, Action _onSuccess)
{
    // The answer comes through a callback, so the nickname and the action are captured by copy.
    // Unblock below returns its result directly.
    Services::GetChat().Block(_nickname, [=](bool _isBlocked) {
        if (_isBlocked)
            _onSuccess();
        Tell(_isBlocked ? TEXT_BLOCKED : TEXT_BLOCK_FAILED, _nickname);
    });
}

bool ChatMgr::UnBlockUser(const std::string& _nickname)
{
    const bool isUnblocked = Services::GetChat().Unblock(_nickname);
    Tell(isUnblocked ? TEXT_UNBLOCKED : TEXT_UNBLOCK_FAILED, _nickname);
    return isUnblocked;
}

std::vector<std::string> ChatMgr::GetBlockUserList() const
{
    return m_isJoined ? Services::GetChat().GetBlockList() : std::vector<std::string>();
}

void ChatMgr::ReportUser(const std::string& _nickname)
{
    NetworkMgr::Instance().Send(Calls::FindUser(_nickname), [](const BackendResult& _result) {
        if (_result.Is("404") || (_result.IsSuccess() && !_result.HasRow()))
            Tell(TEXT_BLOCK_FAILED);
    });
}

} // namespace Kel
