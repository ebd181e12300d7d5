#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kel {

/// The columns of a row, in order, each a text or a number.
using Param = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// One update of a transaction.
struct TransactionValue {
    std::string table;
    std::string inDate;
    std::string ownerInDate;
    Param param;
};

enum class ePostType { admin, rank };
enum class eCountry { south_korea, japan, indonesia, thailand, spain, portugal, china, united_states };

/// A request that is ready to be sent or queued by the Backend.
struct Call {
    std::string_view operation;
    std::string body = "{}";
    /// The tables that it writes.
    std::vector<std::string> tables;
    /// It hands out items: sent again after a lost reply, it is answered with the same ones.
    bool isReceipt = false;
};

/// The requests that change nothing in the client, each with what its reply holds. Rows of tables and charts have
/// typed cells, {"S": text} or {"N": text}; all others are plain, with numbers as texts.
namespace Calls {

/// "utcTime"
Call ServerTime();
/// "version", "type"
Call LatestVersion();
/// "isUse", "contents"
Call TempNotice();

Call IsAccessTokenAlive();
Call CheckNickname(std::string_view _nickname);
/// "row"."inDate"
Call FindUser(std::string_view _nickname);
Call SetCountry(eCountry _country);
/// An empty token ends the registration.
Call SetPushToken(std::string_view _token);
Call Withdraw(int _graceHours);

/// "rows", each with "inDate", "updatedAt" and its columns, and "damaged" when the service could not read the row
/// whole. Only profiles can be read of another owner.
Call ReadRows(std::string_view _table, std::string_view _ownerInDate = {});
/// "inDate", which is that of the row there was, if there was one.
Call InsertRow(std::string_view _table, const Param& _param);
/// All or none of at most ten. "updatedAt" holds each table's new time under its name.
Call UpdateRows(const std::vector<TransactionValue>& _values);
Call InsertLog(std::string_view _type, const Param& _param);

/// "rows": "chartName", "selectedChartFileId"
Call ListCharts();
/// "rows" and "lastEvaluatedKey", which is the offset of the next page, or empty after the last.
Call ListNotices(int _limit, std::string_view _offset = {});
Call ListEvents(int _limit, std::string_view _offset = {});

/// "rows": "table", "uuid"
Call ListRankings();
/// "rows": "startRank", "endRank", "rewardItemCount"
Call RankRewards(std::string_view _uuid);
/// All three give "rows": "nickname", "rank", "score", "playerinfo".
Call TopRanks(std::string_view _uuid);
Call MyRank(std::string_view _uuid);
Call UserRank(std::string_view _uuid, std::string_view _userInDate);
/// With the columns "score" and "playerinfo". The better score stays.
Call UpdateScore(std::string_view _uuid, std::string_view _table, std::string_view _inDate, const Param& _param);

/// "postList"
Call ListMail(ePostType _type, int _limit);
/// "postItems": item entries
Call ReceiveMail(ePostType _type, std::string_view _inDate);
/// "postItems": an array of item entries for each mail
Call ReceiveAllMail(ePostType _type);
/// "itemObject": item entries
Call RedeemCoupon(std::string_view _code);

/// "rows": "inDate", "joinedUserCount", "maxUserCount", "serverAddress", "serverPort", "alias"
Call ChatChannels(std::string_view _group);

} // namespace Calls

} // namespace Kel
