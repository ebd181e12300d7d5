#pragma once

#include "server/protocol/Protocol.h"
#include "server/storage/Database.h"
#include "server/support/Time.h"

#include <functional>

namespace Kel::Server {

/// How much of the game's logs the hourly housekeeping keeps, and how much one account may keep.
struct LogLimits {
    Time age = 30 * DAY;
    /// The newest this many of all accounts' logs; 0 keeps every one that is young enough.
    int64_t rows = 0;
    /// Far above what the game writes in the days that logs are kept, even played day and night (some 700 rows and
    /// 200 kB an hour, and an hourly backup of some 40 kB), and far below what a script could send. A log beyond
    /// either is refused.
    int64_t accountRows = 5'000'000;
    int64_t accountBytes = int64_t{1} << 30;
};

/// Whose clock the times of the requests come from.
enum class eClock {
    /// A server's, which rules.
    server,
    /// A device's, which its owner may set anywhere. Within one boot of the device its boot clock tells how much time
    /// really passed, and a clock that moved against it either way has every time that the service stored moved once
    /// by as much. Across a reboot only the latest time that it has served is left: a clock found behind that was set
    /// back, and every time stored ahead of it is moved back once by as much.
    device
};

/// The backend: answers requests from one database connection, on one thread. It keeps nothing that matters in memory,
/// so any number of them can share a database.
class Service {
public:
    /// Creates the schema if need be. Throws when the database cannot be opened.
    /// A device's clock comes with its boot clock, read as the time of each request is.
    explicit Service(std::string _databaseUrl, eDurability _durability = eDurability::power_loss,
                     LogLimits _logLimits = {}, eClock _clock = eClock::server,
                     std::function<BootTime()> _bootClock = {});

    /// A success is committed before this returns, and anything else has changed nothing. Never throws.
    Protocol::Reply Handle(const Protocol::Request& _request, Time _now);
    /// The same for several requests, which share the cost of one commit.
    std::vector<Protocol::Reply> Handle(std::span<const Protocol::Request> _requests, Time _now);

    /// Opens the game's own SQLite file, which only its device uses, by the given step, which throws when it cannot. A
    /// file that does not read whole, or that the step finds damaged, is set aside for whoever means to mend it, and
    /// the step begins a new one, to which the device's account signs in as itself and brings its progress back.
    static void OpenOwnFile(const std::string& _file, const std::function<void()>& _open);

    /// For a damaged file, which writes could only spoil further: from now on every request that would write is
    /// refused with 503, and the housekeeping and the clock's mend wait, while what only reads is answered as before.
    /// Says so to the operator. Damage that a request meets does the same by itself.
    void RefuseWrites(const std::string& _damage);
    bool IsRefusingWrites() const { return m_isRefusingWrites; }

    static bool NeedsSession(std::string_view _operation);
    Database& GetDatabase() { return m_database; }

private:
    /// True when it did, having checked the clock first.
    bool KeepHouseIfDue(Time _now);
    void CheckClock(Time _now);

    Database m_database;
    LogLimits m_logLimits;
    eClock m_clock;
    std::function<BootTime()> m_bootClock;
    Time m_keptHour = 0;
    bool m_isRefusingWrites = false;
    /// The latest time served by this one, which the database keeps to the minute.
    Time m_latest = 0;
};

} // namespace Kel::Server
