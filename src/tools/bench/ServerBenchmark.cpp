/*
 * Measures how many saves a server on loopback acknowledges in a second, and sets beside it the
 * rate of bare commits to the same database file. Each client has a thread and a row of its own
 * and saves in a loop until a common deadline, keeping its own latencies and count of errors.
 * Nothing is merged until the threads have been joined. The clients have to log in and insert
 * their rows first, as both the timed saves and the bare commits update those rows.
 */
#include "server/http/HttpServer.h"
#include "server/protocol/Secrets.h"
#include "server/storage/Database.h"
#include "services/backend/Backend.h"
#include "services/backend/Wire.h"
#include "tools/bench/Benchmark.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <thread>

namespace Kel {

namespace {

using Timer = std::chrono::steady_clock;

constexpr const char* TABLE = "Item";
constexpr size_t ROW_BYTES = 1024;

int playerCount = 200;
int seconds = 10;

double SecondsSince(Timer::time_point _start)
{
    return std::chrono::duration<double>(Timer::now() - _start).count();
}

/// A different one each time, since the database skips a write that changes nothing.
std::string MakeSave()
{
    // The random prefix makes the value new and the filler gives it its size, so a save is a
    // little longer than ROW_BYTES.
    return Protocol::RandomHex(Protocol::ID_BYTES) + std::string(ROW_BYTES, 'x');
}

/// A real client that saves again as soon as its last save is acknowledged.
class Player {
public:
    explicit Player(const std::string& _url) : m_backend(Transport::MakeHttp(_url, true), m_files)
    {
        m_backend.GuestLogin({}, nullptr);
        m_backend.Poll();
        // Each later update names the row by the inDate in this answer, so the insert has to be
        // answered before m_row is built.
        const BackendResult inserted = Ask(Calls::InsertRow(TABLE, {}));
        m_row = {TABLE, Wire::GetText(Wire::ParseObject(inserted.json), "inDate"), m_backend.UserInDate()};
    }

    // The deadline is looked at only before a save, so one begun just ahead of it still finishes
    // and counts.
    void SaveUntil(Timer::time_point _end)
    {
        for (auto start = Timer::now(); start < _end; start = Timer::now()) {
            m_row.param = {{"data", MakeSave()}};
            // A failed save raises Errors and leaves no time behind, so the percentile speaks of
            // acknowledged saves only.
            if (Ask(Calls::UpdateRows({m_row})).IsSuccess())
                Milliseconds.push_back(SecondsSince(start) * 1000);
            else
                ++Errors;
        }
    }

    std::vector<double> Milliseconds;
    int Errors = 0;

private:
    BackendResult Ask(Call _call)
    {
        BackendResult result;
        // The callback writes to a local by reference, so Ask relies on the answer coming before
        // it returns.
        m_backend.Send(std::move(_call), [&](const BackendResult& _result) { result = _result; });
        m_backend.Poll();
        return result;
    }

    // Declared before m_backend, whose construction takes it: members are initialised in the order
    // of their declaration.
    PrivateFiles m_files{""};
    Backend m_backend;
    TransactionValue m_row;
};

/// The same rows, each committed straight to the database.
double MeasureBareCommits(const std::string& _path)
{
    Server::Database database(_path);
    const auto start = Timer::now();
    int commits = 0;
    // Runs for half the time of the main measurement; dividing by 2.0 keeps the half of an odd
    // number, so 5 gives 2.5 s. The account goes round from 1 to playerCount: with 200 players
    // commit 0 updates account 1, commit 199 account 200, and commit 200 account 1 again.
    for (; SecondsSince(start) < seconds / 2.0; ++commits)
        database.Execute(
            "UPDATE game_rows SET cells = ?, updated_at = updated_at + 1 WHERE account = ? AND table_name = ?",
            R"({"data":")" + MakeSave() + "\"}", commits % playerCount + 1, TABLE);
    return commits / SecondsSince(start);
}

std::string MeasureOn(const std::string& _path)
{
    const Server::HttpServer server({.database = _path, .listen = "127.0.0.1:0", .requestsPerSecond = 0});
    // A deque builds each player in place and does not move the earlier ones as it grows, as a
    // vector would.
    std::deque<Player> players;
    while (std::ssize(players) < playerCount)
        players.emplace_back(server.Url());

    // Taken after every login and insert, so that these do not count as time spent saving.
    const auto start = Timer::now();
    std::vector<std::jthread> threads;
    for (Player& player : players)
        threads.emplace_back([&] { player.SaveUntil(start + std::chrono::seconds(seconds)); });
    // Destroying a jthread joins it, so this waits for every player. Only then can their results
    // be read without a lock, and the elapsed time includes the last saves.
    threads.clear();
    const double elapsed = SecondsSince(start);

    std::vector<double> times;
    int errors = 0;
    for (const Player& player : players) {
        times.insert(times.end(), player.Milliseconds.begin(), player.Milliseconds.end());
        errors += player.Errors;
    }
    std::ranges::sort(times);
    // The index stays below the size: 200 times give index 198, and a single one gives 0. The bare
    // commits run here, when the players have stopped.
    return fmt::format(R"({{"writes_per_s":{:.0f},"p99_ms":{:.1f},"errors":{},"bare_commits_per_s":{:.0f}}})",
                       static_cast<double>(times.size()) / elapsed, times.empty() ? 0 : times[times.size() * 99 / 100],
                       errors, MeasureBareCommits(_path));
}

std::string MeasureServer()
{
    const auto folder = std::filesystem::temp_directory_path() / ("kel-bench-" + Protocol::RandomHex(8));
    std::filesystem::create_directory(folder);
    // The server and the players are gone when this returns, so the folder is removed after they
    // have let go of the database.
    const std::string figures = MeasureOn(folder / "backend.sqlite");
    std::filesystem::remove_all(folder);
    return figures;
}

KEL_BENCHMARK("server", MeasureServer, "Players saving without a pause to a server on loopback, by the wall clock",
              {{"--players", &playerCount}, {"--seconds", &seconds}})

} // namespace

} // namespace Kel
