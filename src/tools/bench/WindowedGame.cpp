/*
 * Starts this same program again as a child process that plays in a window, and watches it from
 * outside. The constructor ties the child's standard output to a pipe, WaitFor gathers the reports
 * that come through it, and the other methods read the child's figures or act on its window by its
 * process id. That id is good until the destructor has ended the child and waited for it.
 */
#include "tools/bench/WindowedGame.h"

#include "tools/bench/Benchmark.h"

#include "engine/records/Format.h"
#include "engine/records/Json.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kel {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& _path)
{
    std::ifstream file(_path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

WindowedGame::WindowedGame(const std::string& _home, bool _opensMenus)
{
    // The link names the running executable, so the game measured is the one built into this
    // program.
    const std::string program = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> words{program, "window", "--home", _home};
    if (_opensMenus)
        words.emplace_back("--menus");
    // posix_spawn takes an array of pointers ended by a null. They point into the strings of
    // words, which therefore has to be complete before the first is taken: growing the vector
    // would move the strings.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int reports[2];
    if (pipe(reports) != 0)
        throw std::runtime_error("Cannot make a pipe for the game's reports");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the write end becomes the standard output; the read end is of no use there and
    // is closed.
    posix_spawn_file_actions_adddup2(&actions, reports[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, reports[0]);
    const int failure = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, only the child holds the write end, so its exit shows as the
    // end of the file instead of a wait for the whole limit.
    close(reports[1]);
    m_reports = reports[0];
    if (failure != 0)
        throw std::runtime_error("Cannot start " + program);
}

WindowedGame::~WindowedGame()
{
    kill(m_pid, SIGTERM);
    int status = 0;
    // Waiting also reaps the child, which would otherwise stay behind as a zombie.
    waitpid(m_pid, &status, 0);
    close(m_reports);
}

double WindowedGame::WaitFor(const std::string& _report, int _seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_seconds);
    // Reports are kept once read, so one that came during an earlier wait is given at once.
    while (!m_reported.contains(_report)) {
        // Worked out anew each round, so that many small reads cannot stretch the wait beyond the
        // limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd reports{.fd = m_reports, .events = POLLIN, .revents = 0};
        char buffer[4096];
        // A passed deadline and a poll without data give 0, the end of the output gives 0 and a
        // failed read -1. All of them end in the exception below.
        const ssize_t count = left.count() > 0 && poll(&reports, 1, static_cast<int>(left.count())) > 0
                                  ? read(m_reports, buffer, sizeof buffer)
                                  : 0;
        if (count <= 0)
            throw std::runtime_error(Format("The game in a window reported no {0} within {1} s", _report, _seconds));
        m_unread.append(buffer, static_cast<size_t>(count));
        // A read may bring several lines or end within one: after {"a":1}, a line end and {"b" the
        // first line is taken and the rest waits in m_unread. Lines that are not JSON are dropped,
        // since the game may print others.
        for (size_t end = m_unread.find('\n'); end != std::string::npos; end = m_unread.find('\n')) {
            if (const std::optional<Json> line = Json::TryParse(m_unread.substr(0, end)))
                for (const std::string& key : line->Keys())
                    m_reported[key] = (*line)[key].AsDouble();
            m_unread.erase(0, end + 1);
        }
    }
    return m_reported.at(_report);
}

double WindowedGame::ReadPeakResidentMegabytes() const
{
    // The qualifier is needed: without it the name would find this method, which hides the free
    // function.
    return Kel::ReadPeakResidentMegabytes(std::to_string(m_pid));
}

double WindowedGame::ReadProcessorSeconds() const
{
    // The name stands in parentheses and may hold some itself, so the last closing one marks its
    // end. Two characters on begins the third field, which is why the count below starts at 3.
    const std::string stat = ReadFile(Format("/proc/{0}/stat", m_pid));
    // The user and system times are the fourteenth and fifteenth fields; the second, the name, may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15; ++index)
        if (fields >> field; index >= 14)
            ticks += std::stod(field);
    // The kernel counts in clock ticks: at 100 a second, 250 ticks are 2.5 s.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void WindowedGame::Minimize() const
{
    // Without a window manager nothing can iconify a window, but unmapping it is what the game sees of that anyway.
    if (std::system(Format("xdotool search --sync --pid {0} --name \"\" windowunmap %@ >/dev/null", m_pid).c_str()) !=
        0)
        throw std::runtime_error("xdotool cannot find the game's window");
}

} // namespace Kel
