#pragma once

#include "engine/core/Geometry.h"
#include "engine/records/Json.h"
#include "tools/drive/StatCheck.h"

namespace Kel {

/// The words of a command line after the command's name. Taking one that is missing or malformed throws.
class CommandArguments {
public:
    explicit CommandArguments(std::string_view _text) : m_rest(_text) {}

    std::string_view TakeWord();
    float TakeNumber();
    /// All that is left, with its spaces.
    std::string_view TakeRest();
    bool IsEmpty() const;

private:
    std::string_view m_rest;
};

/// Runs the real game without a window, on a stepped clock, by the commands of docs/driver.md.
class Driver {
public:
    struct Options {
        /// Empty for a temporary one.
        std::string home;
        uint64_t seed = 1;
        std::string now = "2027-01-04T09:00:00Z";
        std::string language = "en";
        std::optional<Vec2> size;
        std::string tables;
        bool isBlank = false;
        /// Launches with one name are one boot of the device, whose boot clock runs on from where the last of them
        /// ended; empty for a boot of its own.
        std::string boot;
    };

    /// Fills in the answer, or throws.
    using Command = void (*)(Driver& _driver, CommandArguments& _arguments, Json& _answer);
    /// The usage starts with the command's name.
    static bool Register(std::string_view _usage, Command _command);
    static std::string DescribeCommands();

    explicit Driver(const Options& _options);
    Driver(const Driver&) = delete;
    /// Quits as closing the window does.
    ~Driver();

    /// {"ok":true,…} or {"ok":false,"error":"…"}; null for a blank line or a comment.
    Json Execute(std::string_view _line);

    // For commands. Points are screen pixels, y up.

    /// Steps the game once, and gives the processor time of that step in microseconds, without the checks after it.
    double Step();
    void Run(float _seconds);
    void Hold(Vec2 _point, float _seconds);
    /// Presses, releases a frame later, and lets that frame end.
    void Tap(Vec2 _point) { Hold(_point, 0); }
    void Drag(Vec2 _from, Vec2 _to);
    /// Presses and lets the frame end, leaving the pointer down. There is one pointer: while it is down, the other
    /// touches throw.
    void Press(Vec2 _point);
    /// Lets go where the pointer was pressed; throws when it is not down.
    void Release();
    void Back();

    /// The processor time of each step since the last call, in microseconds.
    std::vector<float> TakeStepTimes() { return std::move(m_stepTimes); }
    int LastDrawCalls = 0;

private:
    void ExpectReleased() const;
    /// Quits as the game asked, and keeps what it showed as it did.
    void Close();
    /// Runs the boot clock of the named boot on from where its last launch left it.
    void StartBoot(const std::string& _name, const std::string& _home);

    std::string m_temporaryHome;
    /// Where the boot clock of a named boot is kept between launches.
    std::string m_bootFile;
    std::vector<float> m_stepTimes;
    std::optional<Vec2> m_pressed;
    /// Why the game closed, once it has: with the popup on top at that moment, such as the one of an error that the
    /// game cannot go on from. Every command from then on fails with it.
    std::optional<std::string> m_closing;
    StatCheck m_statCheck;
};

} // namespace Kel
