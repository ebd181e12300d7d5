/*
 * Answers batches of requests, each batch in one transaction and each request in a savepoint of
 * its own. Handle runs the hourly housekeeping when it is due and checks the clock, then Answer
 * finds each request's route, applies the checks in order and calls the handler. A refusal undoes
 * its own request alone; a storage failure undoes the batch, whose requests are then tried one by
 * one. A device's clock is compared with times kept in the settings table, and what was stored is
 * mended before the handlers run. Once damage is found, the service stays in a state where it
 * skips both the clock check and the housekeeping.
 */
#include "server/Service.h"

#include "server/handlers/Handlers.h"
#include "server/protocol/Secrets.h"
#include "server/storage/Schema.h"
#include "sqlite/SqliteFile.h"

#include <fmt/format.h>
#include <sstream>

namespace Kel::Server {

namespace {

using namespace Protocol;

// How Answer admits a request: session has the caller authenticated first, the other two do not,
// and during maintenance all but always are refused.
enum class eAccess {
    /// Also during maintenance.
    always,
    anybody,
    session
};

struct Route {
    std::string_view operation;
    Handler* handler;
    // The strict value is the default, so a route listed without an access demands a session.
    eAccess access = eAccess::session;
};

// For operations whose checks are the whole answer: when IS_TOKEN_ALIVE gets here, its session has
// already been accepted.
Json Acknowledge(Context&)
{
    return Json::object();
}

constexpr Route ROUTES[] = {
    {Op::INITIALIZE, &Acknowledge, eAccess::always},
    {Op::SERVER_TIME, &Publications::ServerTime, eAccess::always},
    {Op::LATEST_VERSION, &Publications::LatestVersion, eAccess::always},
    {Op::TEMP_NOTICE, &Publications::TempNotice, eAccess::always},
    {Op::GUEST_SIGN_IN, &Sessions::GuestSignIn, eAccess::anybody},
    {Op::FEDERATED_SIGN_IN, &Sessions::FederatedSignIn, eAccess::anybody},
    {Op::REFRESH_TOKEN, &Sessions::Refresh, eAccess::anybody},
    {Op::IS_TOKEN_ALIVE, &Acknowledge},
    {Op::LINK, &Sessions::Link},
    {Op::SIGN_OUT, &Sessions::SignOut},
    {Op::WITHDRAW, &Sessions::Withdraw},
    {Op::USER_INFO, &Profiles::UserInfo},
    {Op::CHECK_NICKNAME, &Profiles::CheckNickname},
    {Op::SET_NICKNAME, &Profiles::SetNickname},
    {Op::FIND_USER, &Profiles::FindUser},
    {Op::SET_COUNTRY, &Profiles::SetCountry},
    {Op::SET_PUSH_TOKEN, &Profiles::SetPushToken},
    {Op::READ_ROWS, &Tables::Read},
    {Op::INSERT_ROW, &Tables::Insert},
    {Op::UPDATE_ROWS, &Tables::Update},
    {Op::INSERT_LOG, &Tables::InsertLog},
    {Op::LIST_CHARTS, &Publications::ListCharts},
    {Op::READ_CHART, &Publications::ReadChart},
    {Op::LIST_NOTICES, &Publications::ListNotices},
    {Op::LIST_EVENTS, &Publications::ListEvents},
    {Op::LIST_RANKINGS, &Rankings::List},
    {Op::RANK_REWARDS, &Rankings::Rewards},
    {Op::TOP_RANKS, &Rankings::Top},
    {Op::USER_RANK, &Rankings::UserRank},
    {Op::UPDATE_SCORE, &Rankings::UpdateScore},
    {Op::LIST_MAIL, &Mail::List},
    {Op::RECEIVE_MAIL, &Mail::Receive},
    {Op::RECEIVE_ALL_MAIL, &Mail::ReceiveAll},
    {Op::REDEEM_COUPON, &Mail::RedeemCoupon},
    {Op::CHAT_CHANNELS, &Chat::Channels},
    {Op::CHAT_JOIN, &Chat::Join},
    {Op::CHAT_LEAVE, &Chat::Leave},
    {Op::CHAT_SEND, &Chat::Send},
    {Op::CHAT_POLL, &Chat::Poll},
};

const Route* FindRoute(std::string_view _operation)
{
    const Route* route = std::ranges::find(ROUTES, _operation, &Route::operation);
    return route == std::end(ROUTES) ? nullptr : route;
}

/// The setting that the service keeps for itself.
constexpr std::string_view LATEST_TIME = "clock_latest";
/// The latest time is written once a minute at most, so that a game's reads do not each cost a write to the disk; the
/// service holds the exact one while it runs.
constexpr Time LATEST_TIME_STEP = LATEST_TIME_KEPT_WITHIN;
/// Requests that overlap may come a moment out of order; a clock is set back by more than that.
constexpr Time LEAST_SET_BACK = SECOND;
/// The boot, and a moment of it: "id sinceBoot wallTime".
constexpr std::string_view BOOT_ANCHOR = "clock_boot";

// One moment read on both clocks. Later in the same boot the wall clock should show wall plus the
// time that the boot clock has run since.
struct Anchor {
    std::string id;
    Time sinceBoot = 0;
    Time wall = 0;
};

// Reads back what WriteAnchor wrote. The id ends at the first space, so it must contain none. With
// no row the id stays empty, which CheckClock never takes for the same boot.
Anchor ReadAnchor(Database& _db)
{
    const auto value = _db.SelectValue<std::string>("SELECT value FROM settings WHERE name = ?", BOOT_ANCHOR);
    Anchor anchor;
    if (value)
        std::istringstream(*value) >> anchor.id >> anchor.sinceBoot >> anchor.wall;
    return anchor;
}

// A time never written reads as 0, so a new database does not make the clock look set back.
Time ReadTime(Database& _db, std::string_view _name)
{
    const auto value = _db.SelectValue<std::string>("SELECT value FROM settings WHERE name = ?", _name);
    return value ? std::stoll(*value) : 0;
}

void WriteTime(Database& _db, std::string_view _name, Time _time)
{
    _db.Execute("INSERT INTO settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value", _name,
                std::to_string(_time));
}

void WriteAnchor(Database& _db, const BootTime& _boot, Time _wall)
{
    // Without an id the anchor could not be matched to a boot later, so the stored one is left
    // alone.
    if (_boot.id.empty())
        return;
    _db.Execute("INSERT INTO settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                BOOT_ANCHOR, fmt::format("{} {} {}", _boot.id, _boot.sinceBoot, _wall));
}

Reply Answer(Database& _db, const Settings& _settings, const LogLimits& _logLimits, const Request& _request, Time _now)
{
    const Route* route = FindRoute(_request.operation);
    if (!route)
        throw Refusal::NotFound("operation not found");
    if (_request.body.size() > MAX_BODY_BYTES)
        throw Refusal::TooLarge();
    // The settings hold only the key's hash, so the request's key is hashed to compare. With no
    // appId set, the check is left out.
    if (!_settings.appId.empty() &&
        (_request.appId != _settings.appId || Hash(_request.appKey) != _settings.appKeyHash))
        throw Refusal::Unauthorized("bad signature");
    if (!_settings.maintenance.empty() && route->access != eAccess::always)
        throw Refusal(503, MAINTENANCE_CODE, "maintenance");

    // The caller is known before a body of any size is parsed.
    Json body;
    Context context{_db, _settings, body, _now, _logLimits};
    if (route->access == eAccess::session)
        Sessions::Authenticate(context, _request.accessToken);
    body = ParseBody(_request.body);
    const Json reply = route->handler(context);
    // Read after the handler has run, so a status that it sets in the context counts.
    return {context.status, reply.dump()};
}

// Of three requests whose second is refused, the first and third still commit. Exceptions other
// than the two caught here leave with the savepoint open and fail the whole batch in Handle.
Reply AnswerOrUndo(Database& _db, const Settings& _settings, const LogLimits& _logLimits, const Request& _request,
                   Time _now)
{
    Reply reply;
    _db.Execute("SAVEPOINT request");
    try {
        reply = Answer(_db, _settings, _logLimits, _request, _now);
    } catch (const Refusal& refusal) {
        _db.Execute("ROLLBACK TO SAVEPOINT request");
        reply = refusal.ToReply();
    } catch (const RefusedWrite&) {
        _db.Execute("ROLLBACK TO SAVEPOINT request");
        reply = Refusal(503, "ServiceUnavailableException", "the service takes no writes until its database is mended")
                    .ToReply();
    }
    // Needed after a rollback as well, since ROLLBACK TO undoes the work but leaves the savepoint
    // in place.
    _db.Execute("RELEASE SAVEPOINT request");
    return reply;
}

} // namespace

Service::Service(std::string _databaseUrl, eDurability _durability, LogLimits _logLimits, eClock _clock,
                 std::function<BootTime()> _bootClock)
    : m_database(std::move(_databaseUrl), _durability), m_logLimits(_logLimits), m_clock(_clock),
      m_bootClock(std::move(_bootClock))
{
    CreateSchema(m_database);
}

// A batch of one. The batch version calls this in turn to try its requests singly, and that ends
// there, because a failed batch of one is answered with 500.
Reply Service::Handle(const Request& _request, Time _now)
{
    return Handle({&_request, 1}, _now).front();
}

std::vector<Reply> Service::Handle(std::span<const Request> _requests, Time _now)
{
    std::vector<Reply> replies;
    try {
        // Both write, and wait for a file that takes writes again.
        const bool isClockChecked = m_isRefusingWrites || KeepHouseIfDue(_now);
        m_database.Transact([&] {
            // Read once, so that the whole batch is judged by the same settings.
            const Settings settings = Settings::Read(m_database);
            if (!isClockChecked)
                CheckClock(_now);
            for (const Request& request : _requests)
                replies.push_back(AnswerOrUndo(m_database, settings, m_logLimits, request, _now));
        });
        // Reached only when the transaction has ended without an exception, so no success is
        // reported before its commit.
        return replies;
    } catch (const DamagedDatabase& error) {
        // The first damage switches writes off. A larger batch is then tried again below without
        // clock check or housekeeping, so its reads may still succeed; a lone request gets the
        // 500.
        if (m_isRefusingWrites)
            fmt::print(stderr, "backend: {}\n", error.what());
        else
            RefuseWrites(error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "backend: {}\n", error.what());
    }

    if (_requests.size() == 1)
        return {Refusal(500, "InternalServerError", "the storage failed").ToReply()};

    // One request must not take the others down with it.
    replies.clear();
    // Each request now has a transaction of its own. The replies gathered before were dropped
    // because they told of work that was undone: had the tenth failed, nine would have reported
    // successes that no longer held.
    for (const Request& request : _requests)
        replies.push_back(Handle(request, _now));
    return replies;
}

void Service::OpenOwnFile(const std::string& _file, const std::function<void()>& _open)
{
    const auto renew = [&](const std::string& _damage) {
        const std::string aside = SqliteFile::SetAside(_file);
        fmt::print(stderr, "backend: {} is damaged ({}). It is kept as {}, and a new one is begun.\n", _file, _damage,
                   aside);
        // Local to this step, so the new file is closed again before _open opens it.
        Database database(_file);
        CreateSchema(database);
        // Leaves the name of the set-aside file in the new database, so that it can be told from
        // one that was always empty.
        Settings::Write(database, &Settings::renewedFrom, aside);
    };
    if (_file != ":memory:")
        if (const std::string damage = SqliteFile::FindDamage(_file); !damage.empty())
            renew(damage);
    // Opening can still meet damage that the check did not report. The file is renewed once for
    // that; a second failure, or one of another kind, goes to the caller.
    try {
        _open();
    } catch (const DamagedDatabase& error) {
        renew(error.what());
        _open();
    }
}

void Service::RefuseWrites(const std::string& _damage)
{
    // From here a write throws RefusedWrite, which AnswerOrUndo turns into a 503. The flag beside
    // it keeps Handle from starting writes of its own.
    m_database.RefuseWrites();
    m_isRefusingWrites = true;
    fmt::print(stderr,
               "backend: {}. Nothing more is written to it: every request that would write is refused, and what only "
               "reads is answered while it reads.\n",
               _damage);
}

bool Service::NeedsSession(std::string_view _operation)
{
    const Route* route = FindRoute(_operation);
    // False for an unknown operation too, which Answer refuses as not found.
    return route && route->access == eAccess::session;
}

void Service::CheckClock(Time _now)
{
    if (m_clock != eClock::device)
        return;
    const BootTime boot = m_bootClock ? m_bootClock() : BootTime{};
    const Time kept = ReadTime(m_database, LATEST_TIME);
    // The stored time may lag by up to a step, so the one in memory counts when it is later.
    const Time latest = std::max(kept, m_latest);
    const Anchor anchor = ReadAnchor(m_database);
    const bool isSameBoot = !boot.id.empty() && boot.id == anchor.id;
    // Mended once, here: from now on the stamps need no correction, and the next move is found afresh.
    const auto mended = [&](const auto& _mend) {
        _mend();
        // Set outright, not to the larger of the two: after a set-back the old, later time could
        // have the same move mended again.
        WriteTime(m_database, LATEST_TIME, m_latest = _now);
        WriteAnchor(m_database, boot, _now);
    };
    if (isSameBoot) {
        // If the anchor holds a wall time of 1000 s at 50 s of boot, then at 110 s the clock
        // should show 1060 s. Showing 4660 s, it has moved by 3600 s.
        const Time ran = boot.sinceBoot - anchor.sinceBoot;
        const Time moved = _now - (anchor.wall + ran);
        if (IsClockMoved(moved, ran))
            return mended([&] { MendMove(m_database, _now, moved); });
    } else if (_now + LEAST_SET_BACK < latest) {
        // Across a reboot a jump ahead looks like time spent switched off, so only a clock found
        // behind is mended. With a latest time of 5000 s, 4400 s is a set-back of 600 s, while
        // 4999.5 s is let pass.
        return mended([&] { MendSetBack(m_database, _now, latest - _now); });
    } else {
        // The first request of a new boot begins its anchor.
        WriteAnchor(m_database, boot, _now);
    }
    // An overlapping request with a slightly older time must not pull this back.
    m_latest = std::max(m_latest, _now);
    // The boot's moment goes along with the latest time, so that what the two clocks drift apart never adds up.
    if (_now >= kept + LATEST_TIME_STEP) {
        WriteTime(m_database, LATEST_TIME, _now);
        if (isSameBoot)
            WriteAnchor(m_database, boot, _now);
    }
}

// Compares whole hours, so 14:59:59 and 15:00:00 differ, and so does an hour gone back to.
bool Service::KeepHouseIfDue(Time _now)
{
    // With the first request of each hour: a service inside the game has no other moment.
    if (m_keptHour == _now / HOUR)
        return false;
    // A moved clock is mended before the housekeeping takes what it stamped for run out.
    m_database.Transact([&] {
        CheckClock(_now);
        KeepHouse(m_database, _now, m_logLimits);
    });
    // Set only after the transaction, so that housekeeping that failed is tried again with the
    // next request.
    m_keptHour = _now / HOUR;
    return true;
}

} // namespace Kel::Server
