/*
 * Answers questions about the machine from the environment and uname, and passes addresses and
 * clipboard text on through SDL. The opener and the chosen locale are shared by the whole process.
 */
#include "engine/device/Platform.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace Kel {

namespace {

void OpenOnDesktop(const std::string& _url)
{
    // SDL starts xdg-open directly, with the address as its one argument.
    if (SDL_OpenURL(_url.c_str()) != 0)
        Log::Warning("Cannot open " + _url + ": " + SDL_GetError());
}

void (*openUrl)(const std::string&) = &OpenOnDesktop;
std::string chosenLocale;

} // namespace

bool Platform::CanOpenUrl(std::string_view _url)
{
    const bool hasKnownScheme =
        _url.starts_with("https://") || _url.starts_with("http://") || _url.starts_with("mailto:");
    // Compared as unsigned, since the bytes of UTF-8 text from 0x80 up would be negative in a
    // signed char and count as control characters.
    return hasKnownScheme && std::none_of(_url.begin(), _url.end(), [](unsigned char _byte) { return _byte <= ' '; });
}

bool Platform::OpenUrl(const std::string& _url)
{
    if (!CanOpenUrl(_url))
        return false;
    openUrl(_url);
    // Means that the address was handed over, not that anything opened.
    return true;
}

void Platform::SetUrlOpener(void (*_open)(const std::string&))
{
    openUrl = _open;
}

void Platform::SetClipboard(const std::string& _text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(_text.c_str());
}

std::string Platform::Locale()
{
    if (!chosenLocale.empty())
        return chosenLocale;
    // In the order in which POSIX ranks them; an empty variable counts as unset. The value is
    // returned whole, with a suffix such as ".UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "en";
}

// An empty locale brings back the one from the environment.
void Platform::SetLocale(std::string _locale)
{
    chosenLocale = std::move(_locale);
}

std::string Platform::OperatingSystem()
{
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release;
}

std::string Platform::DeviceModel()
{
    utsname system{};
    uname(&system);
    return system.machine;
}

} // namespace Kel
