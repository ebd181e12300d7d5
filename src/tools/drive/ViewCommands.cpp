/*
 * Gives the driver its commands for looking at the running game: describing the screen, saving a
 * picture, reporting timings, and checking that something is or is not shown. Handlers put
 * findings in the JSON answer, while a check that fails throws a runtime_error saying why. The
 * screen is read through a new ScreenReader for each look, so nothing found earlier is reused.
 * Shot leaves its draw call count in the driver, where Stats picks it up.
 */
#include "engine/draw/Rasterizer.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

#include <fstream>
#include <numeric>

#include <unistd.h>

namespace Kel {

namespace {

/// Left, top, width and height, as in a screenshot.
Json DescribeRect(const Node& _node)
{
    const Rect rect = GetVisibleScreenRect(_node);
    Json numbers = Json::Array();
    // Scene y grows upwards but screenshot y grows downwards, so the top is taken from the screen
    // height: on a screen 1000 high, a max.y of 900 gives a top of 100.
    for (const float number : {rect.min.x, Screen::Size().y - rect.max.y, rect.Width(), rect.Height()})
        numbers.Add(std::lround(number));
    return numbers;
}

void View(Driver&, CommandArguments&, Json& _answer)
{
    const ScreenReader screen;
    Json popups = Json::Array();
    Json controls = Json::Array();
    Json labels = Json::Array();
    Json problems = Json::Array();
    for (const Popup* popup : Popup::GetShowing())
        popups.Add(popup->ClassName());
    for (const std::string& problem : screen.FindProblems())
        problems.Add(problem);

    // A node with a Control is listed even when its text is empty, whereas a node with only a Text
    // must have something to read.
    for (const auto& [node, path] : screen.GetEntries()) {
        const Control* control = node->GetComponent<Control>();
        if (!control && !node->GetComponent<Text>())
            continue;
        Json entry =
            Json::Object().Set("path", path).Set("text", ScreenReader::GetText(*node)).Set("rect", DescribeRect(*node));
        if (control)
            controls.Add(entry.Set("tappable", control->IsInteractable() && ScreenReader::FindTouchPoint(*node)));
        else if (!entry["text"].AsString().empty())
            labels.Add(entry);
    }
    _answer.Set("scene", Scene::Name()).Set("popups", popups).Set("controls", controls).Set("labels", labels);
    _answer.Set("problems", problems);
}

void Shot(Driver& _driver, CommandArguments& _arguments, Json&)
{
    DrawList list;
    list.Begin(Screen::Size(), 1);
    Scene::Draw(list);
    // Stats reports this number as draw_calls, so it is only as recent as the last shot.
    _driver.LastDrawCalls = static_cast<int>(list.Batches().size());

    Bitmap picture(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
    std::fill(picture.Pixels().begin(), picture.Pixels().end(), DrawList::BACKGROUND);
    Rasterize(list, picture);
    picture.SavePng(std::string(_arguments.TakeRest()));
}

void Stats(Driver& _driver, CommandArguments&, Json& _answer)
{
    std::vector<float> times = _driver.TakeStepTimes();
    std::sort(times.begin(), times.end());
    double residentPages = 0;
    // The first two fields are total and resident pages; the second read overwrites the first. If
    // the read fails, the value stays 0.
    std::ifstream("/proc/self/statm") >> residentPages >> residentPages;

    _answer.Set("steps", times.size());
    _answer.Set("step_us_mean",
                times.empty() ? 0 : float(std::accumulate(times.begin(), times.end(), 0.0) / times.size()));
    // Needs the sorted order. For 200 times the index is 198 and for one it is 0, so it stays
    // below the size.
    _answer.Set("step_us_p99", times.empty() ? 0 : times[times.size() * 99 / 100]);
    _answer.Set("nodes", Scene::CountNodes()).Set("rss_mb", std::lround(residentPages * getpagesize() / (1 << 20)));
    _answer.Set("errors", Log::ErrorCount()).Set("draw_calls", _driver.LastDrawCalls);
}

void Expect(Driver&, CommandArguments& _arguments, Json&)
{
    const std::string text = ScreenReader::GetText(*ScreenReader().Find(_arguments.TakeWord()).node);
    // An empty rest is found at position 0 of any text, so without TEXT only the lookup of the
    // path counts.
    if (text.find(_arguments.TakeRest()) == std::string::npos)
        throw std::runtime_error(Format("it reads \"{0}\"", text));
}

void Absent(Driver&, CommandArguments& _arguments, Json&)
{
    if (const auto found = ScreenReader().FindAll(_arguments.TakeWord()); !found.empty())
        throw std::runtime_error(found.front().path + " is on screen");
}

void Until(Driver& _driver, CommandArguments& _arguments, Json&)
{
    constexpr float LOOK_EVERY = 0.1f;
    constexpr float SETTLING_SECONDS = 0.15f;
    const std::string_view path = _arguments.TakeWord();
    // The look comes before the time check, so 0 seconds still gets one look. With 0.25 there are
    // four looks and three runs between them before it gives up.
    for (float left = _arguments.TakeNumber(); ScreenReader().FindAll(path).empty(); left -= LOOK_EVERY) {
        if (left <= 0)
            throw std::runtime_error("it did not appear");
        _driver.Run(LOOK_EVERY);
    }
    // A popup takes no touches while it springs open.
    _driver.Run(SETTLING_SECONDS);
}

void Tidy(Driver&, CommandArguments&, Json&)
{
    // Turns the problems that View merely lists into a failure, joined in one message.
    if (const std::vector<std::string> problems = ScreenReader().FindProblems(); !problems.empty())
        throw std::runtime_error(Join(problems, "; "));
}

// The array exists for its initialisers, which register the commands during static initialisation.
const bool ARE_REGISTERED[] = {
    Driver::Register("view", &View),          Driver::Register("shot FILE", &Shot),
    Driver::Register("stats", &Stats),        Driver::Register("expect PATH [TEXT]", &Expect),
    Driver::Register("absent PATH", &Absent), Driver::Register("until PATH SECONDS", &Until),
    Driver::Register("tidy", &Tidy),
};

} // namespace

} // namespace Kel
