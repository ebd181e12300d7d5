/*
 * Serves chat by polling, with membership, messages and message counters kept in the database. A
 * client lists the channels of a group, joins one, and gets recent messages with the number of the
 * last; it then sends that number with each poll to receive what is newer. Sending and polling go
 * through Attend, which requires an earlier join and keeps the member's presence fresh. Closing
 * chat refuses everything except leaving.
 */
#include "server/handlers/Handlers.h"
#include "server/support/Words.h"

namespace Kel::Server::Chat {

namespace {

// Join refuses at this count, while the list treats 190 as crowded; the ten places between serve
// those who chose a channel just before it filled up.
constexpr int64_t CHANNEL_CAPACITY = 200;
/// Clients pass over a channel with this many, so the list always goes on to one with fewer.
constexpr int64_t CROWDED_COUNT = 190;
constexpr int64_t RECENT_COUNT = 30;
// Also the limit of a poll, so one poll can return all that Send has kept. A client further behind
// misses what was deleted.
constexpr int64_t KEPT_COUNT = 200;
/// A member who has not polled for this long no longer counts.
constexpr Time PRESENCE = 60 * SECOND;
// A UTF-8 character takes at most four bytes, so this bound refuses no message that is within the
// limit in characters.
constexpr size_t MAX_MESSAGE_BYTES = 4 * Protocol::MAX_CHAT_LENGTH;

struct Channel {
    std::string key;
    int64_t members;
};

void CheckOpen(const Context& _context)
{
    if (!_context.settings.chatClosed.empty())
        throw Refusal(403, "ForbiddenException", "chat is closed");
}

std::string GetGroup(const Json& _body)
{
    std::string group = GetText(_body, "group");
    if (group != "AutoPublic" && group != "AutoClass")
        throw Refusal::NotFound("group not found");
    return group;
}

// Leaves the caller out of the count, so that rejoining a full channel is not blocked by the
// caller's own place. A channel that nobody has joined needs no row and counts 0.
Channel ReadChannel(const Context& _context, const std::string& _group, size_t _number)
{
    const std::string key = _group + "-" + std::to_string(_number);
    return {key, *_context.db.SelectValue<int64_t>(
                     "SELECT count(*) FROM chat_members WHERE channel = ? AND seen_at > ? AND account <> ?", key,
                     _context.now - PRESENCE, _context.account)};
}

// Numbers start at 1 and the list ends with the first channel below the crowded count: with 195,
// 190 and 12 members it holds three. An unused channel counts 0, so the loop ends.
std::vector<Channel> ListChannels(const Context& _context, const std::string& _group)
{
    std::vector<Channel> channels;
    while (channels.empty() || channels.back().members >= CROWDED_COUNT)
        channels.push_back(ReadChannel(_context, _group, channels.size() + 1));
    return channels;
}

/// The caller's channel. Presence is renewed only now and then, so that most polls write nothing.
std::string Attend(const Context& _context)
{
    CheckOpen(_context);
    const auto member = _context.db.SelectRow<std::string, Time>(
        "SELECT channel, seen_at FROM chat_members WHERE account = ?", _context.account);
    if (!member)
        throw Refusal::NotFound("not in a channel");
    const auto& [channel, seenAt] = *member;
    // Renewing at half the span keeps anyone present who polls more often than every 30 seconds:
    // seen at 0, a poll at 29 writes nothing and one at 58 renews in time.
    if (_context.now - seenAt > PRESENCE / 2)
        _context.db.Execute("UPDATE chat_members SET seen_at = ? WHERE account = ?", _context.now, _context.account);
    return channel;
}

/// The latest messages after that number, newest first, and the number to go on from.
Json ReadMessages(const Context& _context, const std::string& _channel, int64_t _after, int64_t _limit)
{
    Json messages = Json::array();
    // Starts from the caller's number, so an empty result does not send the client back to the
    // beginning.
    int64_t last = _after;
    // When more messages wait than the limit allows, the oldest are left out and not sent later:
    // after 10, with 300 the newest and a limit of 200, the reply holds 101 to 300.
    for (const auto& [number, account, nickname, message] :
         _context.db.Select<int64_t, int64_t, std::string, std::string>(
             "SELECT number, account, nickname, message FROM chat_messages WHERE channel = ? AND number > ? "
             "ORDER BY number DESC LIMIT ?",
             _channel, _after, _limit)) {
        messages.push_back({{"nickname", nickname}, {"message", message}, {"isRemote", account != _context.account}});
        last = std::max(last, number);
    }
    return {{"messages", std::move(messages)}, {"last", last}};
}

} // namespace

Json Channels(Context& _context)
{
    CheckOpen(_context);
    Json rows = Json::array();
    // Chat travels the same way as all other requests, so a channel has no address of its own.
    for (const Channel& channel : ListChannels(_context, GetGroup(_context.body)))
        rows.push_back({{"inDate", channel.key},
                        {"joinedUserCount", std::to_string(channel.members)},
                        {"maxUserCount", std::to_string(CHANNEL_CAPACITY)},
                        {"serverAddress", ""},
                        {"serverPort", "0"},
                        {"alias", channel.key}});
    return {{"rows", std::move(rows)}};
}

Json Join(Context& _context)
{
    CheckOpen(_context);
    // The list is built anew, so a channel shown earlier is no longer found if one before it has
    // since dropped below the crowded count.
    const std::vector<Channel> channels = ListChannels(_context, GetGroup(_context.body));
    const auto channel = std::ranges::find(channels, GetText(_context.body, "channel"), &Channel::key);
    if (channel == channels.end())
        throw Refusal::NotFound("channel not found");
    if (channel->members >= CHANNEL_CAPACITY)
        throw Refusal(409, "ConflictException", "channel is full");

    // The row is keyed by account, so joining a second channel moves the player out of the first.
    _context.db.Execute("INSERT INTO chat_members VALUES (?, ?, ?) "
                        "ON CONFLICT (account) DO UPDATE SET channel = excluded.channel, seen_at = excluded.seen_at",
                        _context.account, channel->key, _context.now);
    Json reply = ReadMessages(_context, channel->key, 0, RECENT_COUNT);
    const std::string& filter = _context.settings.chatFilter;
    // An empty setting is no valid JSON, so it must not reach the parser.
    reply["filter"] = filter.empty() ? Json::array() : Json::parse(filter);
    return reply;
}

// Works while chat is closed, and leaving twice is no error.
Json Leave(Context& _context)
{
    _context.db.Execute("DELETE FROM chat_members WHERE account = ?", _context.account);
    return Json::object();
}

Json Send(Context& _context)
{
    Database& db = _context.db;
    const std::string channel = Attend(_context);
    const std::string message = GetText(_context.body, "message", MAX_MESSAGE_BYTES);
    // The nickname is stored with the message, so a later change of name does not alter old
    // messages. A player without one cannot send.
    const std::string nickname = Profiles::GetNickname(db, _context.account);
    if (!IsValidChatMessage(message) || nickname.empty())
        throw Refusal::BadParameter("bad message");

    // The counter stays locked until the commit, so messages appear in the order of their numbers and no poll skips
    // one.
    const int64_t number = *db.SelectValue<int64_t>(
        "INSERT INTO chat_channels VALUES (?, 1) "
        "ON CONFLICT (channel) DO UPDATE SET last_number = chat_channels.last_number + 1 RETURNING last_number",
        channel);
    db.Execute("INSERT INTO chat_messages VALUES (?, ?, ?, ?, ?)", channel, number, _context.account, nickname,
               message);
    // Number 250 deletes everything up to 50 and leaves 51 to 250.
    db.Execute("DELETE FROM chat_messages WHERE channel = ? AND number <= ?", channel, number - KEPT_COUNT);
    return Json::object();
}

// The client passes the last number it was given, or 0 for all that is kept.
Json Poll(Context& _context)
{
    return ReadMessages(_context, Attend(_context), GetInteger(_context.body, "after", 0, INT64_MAX), KEPT_COUNT);
}

} // namespace Kel::Server::Chat
