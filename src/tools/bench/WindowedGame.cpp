#include "tools/bench/WindowedGame.h"

#include "tools/bench/Benchmark.h"

#include "engine/records/Format.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <csignal>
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

WindowedGame::WindowedGame(const std::string& _home)
{
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "kel";
    std::vector<std::string> words{program, "--home", _home, "--size", "720x1280"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("Cannot start " + program);
}

WindowedGame::~WindowedGame()
{
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
}

double WindowedGame::ReadPeakResidentMegabytes() const
{
    return Kel::ReadPeakResidentMegabytes(std::to_string(m_pid));
}

double WindowedGame::ReadProcessorSeconds() const
{
    const std::string stat = ReadFile(Format("/proc/{0}/stat", m_pid));
    // The user and system times are the fourteenth and fifteenth fields; the second, the name, may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15; ++index)
        if (fields >> field; index >= 14)
            ticks += std::stod(field);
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
