/*
 * Turns the words of a command into touches, keys and passing time for the running game. Handlers
 * take their arguments from the front, one after another, so the order of the Take calls has to
 * match the usage text at registration. TakePoint serves the commands that touch the screen: it
 * accepts coordinates or the path of a node, and throws when no touch would reach that node.
 * Arguments are read and checked before the driver is called, so a throw there comes before any
 * input is sent.
 */
#include "engine/device/Application.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

#include <cmath>

namespace Kel {

namespace {

/// A path, or X and Y as in a screenshot.
Vec2 TakePoint(CommandArguments& _arguments)
{
    const std::string_view word = _arguments.TakeWord();
    // A first word that parses as a number is read as X, so a node whose path is a number cannot
    // be reached by name. Screenshots count Y from the top and the engine from the bottom: on a
    // screen 720 high, a Y of 100 becomes 620.
    if (const std::optional<double> x = TryParseDouble(word))
        return {static_cast<float>(*x), Screen::Size().y - _arguments.TakeNumber()};

    const ScreenReader::Entry entry = ScreenReader().Find(word);
    if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node))
        return *point;
    // A greyed-out button may take no touch at all, so that the touch goes to what lies beneath it on its own screen.
    const Node* cover = HitTest(GetVisibleScreenRect(*entry.node).Center());
    const Control* control = entry.node->GetComponent<Control>();
    // Greyed out is the reason given only when no other canvas lies in the way; otherwise the
    // message names the node that takes the touch.
    if (control && !control->IsInteractable() &&
        (!cover || cover->GetComponentInParent<Canvas>() == entry.node->GetComponentInParent<Canvas>()))
        throw std::runtime_error(entry.path + " is greyed out");
    throw std::runtime_error(entry.path + " cannot be touched" +
                             (cover ? "; the touch goes to " + cover->GetPath() : ""));
}

void Drag(Driver& _driver, CommandArguments& _arguments, Json&)
{
    const Vec2 from = TakePoint(_arguments);
    // Braces evaluate from left to right, so DX is taken before DY. DY is negated because it too
    // counts downwards.
    const Vec2 to = from + Vec2{_arguments.TakeNumber(), -_arguments.TakeNumber()};
    _driver.Drag(from, to);
}

void Hold(Driver& _driver, CommandArguments& _arguments, Json&)
{
    const Vec2 point = TakePoint(_arguments);
    // The point has its own statement because the order in which function arguments are evaluated
    // is not fixed, and SECONDS could be taken before the path.
    _driver.Hold(point, _arguments.TakeNumber());
}

void Press(Driver& _driver, CommandArguments& _arguments, Json&)
{
    _driver.Press(TakePoint(_arguments));
}

void Type(Driver& _driver, CommandArguments& _arguments, Json&)
{
    if (!Input::FocusedField())
        throw std::runtime_error("no field has the keyboard");
    const std::string_view text = _arguments.TakeRest();
    // This is a backslash and the letter n as typed, two characters, not a line break: the seven
    // characters hello\n enter "hello" and then press the enter key.
    const bool submits = text.ends_with("\\n");
    Input::Text(text.substr(0, text.size() - (submits ? 2 : 0)));
    if (submits)
        Input::Key(eKey::enter);
    _driver.Step();
}

/// The calendar ends with the year 9999, and time away never runs backwards.
constexpr double LAST_UNIX_SECOND = 253'402'300'799;

void Away(Driver& _driver, CommandArguments& _arguments, Json&)
{
    const std::string_view word = _arguments.TakeWord();
    const std::optional<double> seconds = TryParseDouble(word);
    const double latest = std::floor(LAST_UNIX_SECOND - static_cast<double>(Clock::UnixMicroseconds()) / 1e6);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!seconds || !(*seconds >= 0 && *seconds <= latest))
        throw std::runtime_error(
            Format("away takes 0 to {0} seconds, the end of 9999 by the clock, not {1}", latest, std::string(word)));
    Application::SetPaused(true);
    // The time passes between pause and resume, so the game meets it as an absence; the step after
    // that lets it respond.
    Clock::PassRealTime(*seconds);
    Application::SetPaused(false);
    _driver.Step();
}

const bool ARE_REGISTERED[] = {
    Driver::Register("run SECONDS", [](Driver& _driver, CommandArguments& _arguments,
                                       Json&) { _driver.Run(_arguments.TakeNumber()); }),
    Driver::Register("tap PATH | tap X Y",
                     [](Driver& _driver, CommandArguments& _arguments, Json&) { _driver.Tap(TakePoint(_arguments)); }),
    Driver::Register("back", [](Driver& _driver, CommandArguments&, Json&) { _driver.Back(); }),
    Driver::Register("hold PATH SECONDS", &Hold),
    Driver::Register("drag PATH DX DY", &Drag),
    Driver::Register("press PATH | press X Y", &Press),
    Driver::Register("release", [](Driver& _driver, CommandArguments&, Json&) { _driver.Release(); }),
    Driver::Register("type TEXT", &Type),
    Driver::Register("away SECONDS", &Away),
};

} // namespace

} // namespace Kel
