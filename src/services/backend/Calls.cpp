/*
 * Builds requests as plain values, an operation name and a JSON body; nothing is sent here and no
 * state is kept. The caller hands the Call to the Backend or to its SendQueue. Requests without
 * arguments keep the default body "{}", and the others pass through Wire::MakeCall. Two marks are
 * for the client's own use: tables lets the queue find waiting writes, and isReceipt sets the
 * requests that hand out items apart.
 */
#include "services/backend/Calls.h"

#include "server/protocol/Protocol.h"
#include "services/backend/Wire.h"

namespace Kel::Calls {

namespace {

using namespace Protocol;
using Wire::MakeCall;
using Wire::Value;

// Indexed by the value of eCountry, so both must keep the same order: spain is 4 and gives "ES".
constexpr std::array COUNTRY_CODES{"KR", "JP", "ID", "TH", "ES", "PT", "CN", "US"};

// Starts from an object, so that no columns give {} and not null. A name that comes twice keeps
// its last value: "gold" as 1 and then as 2 is sent as 2.
Value ToColumns(const Param& _param)
{
    Value columns = Value::object();
    for (const auto& [name, value] : _param)
        columns[name] = std::visit([](const auto& _cell) { return Value(_cell); }, value);
    return columns;
}

// Only admin is tested; a further post type would go out as "rank" until it has its own case here.
const char* KindOf(ePostType _type)
{
    return _type == ePostType::admin ? "admin" : "rank";
}

Call AsReceipt(Call _call)
{
    _call.isReceipt = true;
    return _call;
}

} // namespace

Call ServerTime()
{
    return {Op::SERVER_TIME};
}

Call LatestVersion()
{
    return {Op::LATEST_VERSION};
}

Call TempNotice()
{
    return {Op::TEMP_NOTICE};
}

Call IsAccessTokenAlive()
{
    return {Op::IS_TOKEN_ALIVE};
}

Call CheckNickname(std::string_view _nickname)
{
    return MakeCall(Op::CHECK_NICKNAME, {{"nickname", _nickname}});
}

Call FindUser(std::string_view _nickname)
{
    return MakeCall(Op::FIND_USER, {{"nickname", _nickname}});
}

Call SetCountry(eCountry _country)
{
    // The at() throws for a value beyond the last code, where a plain index would read past the
    // array.
    return MakeCall(Op::SET_COUNTRY, {{"country", COUNTRY_CODES.at(static_cast<size_t>(_country))}});
}

Call SetPushToken(std::string_view _token)
{
    return MakeCall(Op::SET_PUSH_TOKEN, {{"token", _token}});
}

Call Withdraw(int _graceHours)
{
    return MakeCall(Op::WITHDRAW, {{"graceHours", _graceHours}});
}

Call ReadRows(std::string_view _table, std::string_view _ownerInDate)
{
    // Without an owner the key is left out altogether; it is not sent as an empty text.
    Value body{{"table", _table}};
    if (!_ownerInDate.empty())
        body["owner"] = _ownerInDate;
    return MakeCall(Op::READ_ROWS, body);
}

Call InsertRow(std::string_view _table, const Param& _param)
{
    return MakeCall(Op::INSERT_ROW, {{"table", _table}, {"columns", ToColumns(_param)}});
}

// Nothing here counts the updates, so keeping to the limit is up to the caller.
Call UpdateRows(const std::vector<TransactionValue>& _values)
{
    Value updates = Value::array();
    for (const TransactionValue& value : _values)
        updates.push_back({{"table", value.table},
                           {"inDate", value.inDate},
                           {"owner", value.ownerInDate},
                           {"columns", ToColumns(value.param)}});
    Call call = MakeCall(Op::UPDATE_ROWS, {{"updates", std::move(updates)}});
    // SendQueue::DropWrites goes by these names and does not look into the body. One picked table
    // is enough to drop the whole transaction, and a table updated twice is listed twice.
    for (const TransactionValue& value : _values)
        call.tables.push_back(value.table);
    return call;
}

Call InsertLog(std::string_view _type, const Param& _param)
{
    return MakeCall(Op::INSERT_LOG, {{"type", _type}, {"columns", ToColumns(_param)}});
}

Call ListCharts()
{
    return {Op::LIST_CHARTS};
}

Call ListNotices(int _limit, std::string_view _offset)
{
    // Unlike the owner in ReadRows, the offset is sent even when it is empty, as it is by default.
    return MakeCall(Op::LIST_NOTICES, {{"limit", _limit}, {"offset", _offset}});
}

Call ListEvents(int _limit, std::string_view _offset)
{
    return MakeCall(Op::LIST_EVENTS, {{"limit", _limit}, {"offset", _offset}});
}

Call ListRankings()
{
    return {Op::LIST_RANKINGS};
}

Call RankRewards(std::string_view _uuid)
{
    return MakeCall(Op::RANK_REWARDS, {{"uuid", _uuid}});
}

Call TopRanks(std::string_view _uuid)
{
    return MakeCall(Op::TOP_RANKS, {{"uuid", _uuid}});
}

Call MyRank(std::string_view _uuid)
{
    // The same operation as in UserRank; only the missing "user" tells the two apart.
    return MakeCall(Op::USER_RANK, {{"uuid", _uuid}});
}

Call UserRank(std::string_view _uuid, std::string_view _userInDate)
{
    return MakeCall(Op::USER_RANK, {{"uuid", _uuid}, {"user", _userInDate}});
}

Call UpdateScore(std::string_view _uuid, std::string_view _table, std::string_view _inDate, const Param& _param)
{
    return MakeCall(Op::UPDATE_SCORE,
                    {{"uuid", _uuid}, {"table", _table}, {"inDate", _inDate}, {"columns", ToColumns(_param)}});
}

Call ListMail(ePostType _type, int _limit)
{
    return MakeCall(Op::LIST_MAIL, {{"kind", KindOf(_type)}, {"limit", _limit}});
}

Call ReceiveMail(ePostType _type, std::string_view _inDate)
{
    return AsReceipt(MakeCall(Op::RECEIVE_MAIL, {{"kind", KindOf(_type)}, {"inDate", _inDate}}));
}

Call ReceiveAllMail(ePostType _type)
{
    return AsReceipt(MakeCall(Op::RECEIVE_ALL_MAIL, {{"kind", KindOf(_type)}}));
}

Call RedeemCoupon(std::string_view _code)
{
    return AsReceipt(MakeCall(Op::REDEEM_COUPON, {{"code", _code}}));
}

Call ChatChannels(std::string_view _group)
{
    return MakeCall(Op::CHAT_CHANNELS, {{"group", _group}});
}

} // namespace Kel::Calls
