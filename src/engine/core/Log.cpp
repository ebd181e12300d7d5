#include "engine/core/Log.h"

#include "engine/core/Event.h"

#include <cstdio>

#include <fmt/core.h>

namespace Kel {

namespace {

int errorCount = 0;

void Write(std::string_view _level, std::string_view _message)
{
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}: {}\n", _level, _message).c_str(), stderr);
}

} // namespace

void Log::Info(std::string_view _message)
{
    Write("info", _message);
}

void Log::Warning(std::string_view _message)
{
    Write("warning", _message);
}

void Log::Error(std::string_view _message)
{
    Write("error", _message);
    ++errorCount;

    // A listener that fails in its turn must not start an endless round.
    static bool isRaising = false;
    if (std::exchange(isRaising, true))
        return;
    ErrorLogged().Raise(_message);
    isRaising = false;
}

int Log::ErrorCount()
{
    return errorCount;
}

Event<std::string_view>& Log::ErrorLogged()
{
    static Event<std::string_view> event;
    return event;
}

} // namespace Kel
