#pragma once

#include <exception>
#include <string_view>

namespace Kel {

template <class... Args>
class Event;

/// The developer log, written to standard error. Tests and the driver fail on any error logged here.
class Log {
public:
    static void Info(std::string_view _message);
    static void Warning(std::string_view _message);
    static void Error(std::string_view _message);

    /// How many errors were logged since the program started.
    static int ErrorCount();
    /// Raised with the message of each error.
    static Event<std::string_view>& ErrorLogged();
};

/// Runs one piece of work. What it throws is logged and goes no further.
template <class Work>
void Guarded(Work&& _work)
{
    try {
        _work();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace Kel
