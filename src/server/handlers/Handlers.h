#pragma once

#include "server/Service.h"
#include "server/storage/Settings.h"
#include "server/support/Fields.h"
#include "server/support/Refusal.h"
#include "server/support/Time.h"

#include <cstdlib>

namespace Kel::Server {

/// One request inside its transaction.
struct Context {
    Database& db;
    const Settings& settings;
    const Json& body;
    Time now;
    const LogLimits& logLimits;
    /// The caller, whose row is locked: the requests of one account never overlap. 0 where no session is needed.
    int64_t account = 0;
    std::string installation;
    int status = 200;
};

/// Returns the reply, or throws a Refusal.
using Handler = Json(Context&);

namespace Sessions {
Handler GuestSignIn, FederatedSignIn, Refresh, Link, SignOut, Withdraw;
/// Fills in the caller.
void Authenticate(Context& _context, std::string_view _accessToken);
/// Makes every token of the account worthless, and returns the number of its next session.
int64_t EndAll(Database& _db, int64_t _account);
/// Tokens and withdrawals issued under a clock set ahead.
void MendSetBack(Database& _db, Time _now, Time _back);
/// Tokens and withdrawals issued before the clock moved by `_moved` within one boot.
void MendMove(Database& _db, Time _moved);
} // namespace Sessions

namespace Profiles {
Handler UserInfo, CheckNickname, SetNickname, FindUser, SetCountry, SetPushToken;
/// Empty until one is chosen.
std::string GetNickname(Database& _db, int64_t _account);
} // namespace Profiles

namespace Tables {
Handler Read, Insert, Update, InsertLog;
bool IsSaveTable(std::string_view _table);
/// A stored row's cells, or none when they do not read whole as a JSON object, as a bad byte or a repair by hand may
/// leave them. Such a row cannot be read, however well its mended text reads: the operator finds it among the
/// unreadable ones, and a reader is sent it marked as damaged.
std::optional<Json> ReadCells(const std::string& _cells);
/// A stored text as a JSON string, with whatever is not UTF-8 in it replaced.
Json ToText(const std::string& _stored);
/// Remembers that the installation wrote to the save, for the account's other installations to find out.
void NoteWriter(Database& _db, int64_t _account, std::string_view _installation, Time _now);
} // namespace Tables

namespace Publications {
Handler ServerTime, LatestVersion, TempNotice, ListCharts, ReadChart, ListNotices, ListEvents;
} // namespace Publications

namespace Rankings {
Handler List, Rewards, Top, UserRank, UpdateScore;
/// Settles the ghost tomb unless some server has since the last pause hour began.
void SettleIfDue(Database& _db, Time _now);
/// Mails the tiers and resets the scores. Returns how many players were ranked.
int64_t Settle(Database& _db, Time _now);
/// Scores and settled days of a clock set ahead.
void MendSetBack(Database& _db, Time _now, Time _back);
/// Scores and settled days before the clock moved by `_moved` within one boot.
void MendMove(Database& _db, Time _now, Time _moved);
} // namespace Rankings

namespace Mail {
Handler List, Receive, ReceiveAll, RedeemCoupon;

struct Letter {
    std::string kind;
    /// 0 for everybody.
    int64_t account = 0;
    std::string title;
    std::string author;
    std::string content;
    Json items;
    Time sentAt = 0;
    Time expiresAt = 0;
};
void Post(Database& _db, const Letter& _letter);
} // namespace Mail

namespace Chat {
Handler Channels, Join, Leave, Send, Poll;
} // namespace Chat

/// Settles the ranking, and deletes what has expired and the data of withdrawn accounts.
void KeepHouse(Database& _db, Time _now, const LogLimits& _logLimits);

/// How far the latest time that the service keeps may lie behind the latest that it served.
inline constexpr Time LATEST_TIME_KEPT_WITHIN = 60 * SECOND;

/// Whether a device's clock that reads `_moved` away from where its boot clock, which ran `_ran` since the last
/// reading, puts it was moved. The two part by the second that a resume from suspension may round to, and a wall clock
/// that the network keeps right drifts from the boot clock by some parts in a hundred thousand: a thousandth of the
/// time run is far above that, and far below any setting that gains something.
inline bool IsClockMoved(Time _moved, Time _ran)
{
    return std::abs(_moved) > 2 * SECOND + std::abs(_ran) / 1000;
}

/// A device's clock that was set back after it had served times up to `_now + _back`: every time that it stored ahead
/// of `_now` is moved back by `_back`, so that what it started runs on from where it was and nothing that had run out
/// comes back. The times that an operator set are not the device's, and stay.
void MendSetBack(Database& _db, Time _now, Time _back);
/// A device's clock that moved by `_moved` (either way) within one boot: every time that the service stored moves by as
/// much, so that every span runs as long as it really did. The operator's times stay.
void MendMove(Database& _db, Time _now, Time _moved);
/// `column` of `table` moved back as MendSetBack says, where it lies ahead of the clock. An end that was fixed when
/// the stamp was made moves along with it (`_alongWith`, a column). `_only` is a condition on the rows, if any.
void MoveBackAhead(Database& _db, std::string_view _table, std::string_view _column, Time _now, Time _back,
                   std::string_view _alongWith = {}, std::string_view _only = {});

} // namespace Kel::Server
