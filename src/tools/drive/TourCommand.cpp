#include "engine/core/Log.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

#include <map>
#include <set>

namespace Kel {

namespace {

/// Long enough for a popup to spring open or shut, and for a panel to slide.
constexpr float SETTLE_SECONDS = 0.6f;
constexpr int MAX_BACK_KEYS = 6;
/// Lists hold many rows that open the same popup; this keeps one screen from taking the whole tour.
constexpr size_t MAX_TAPS_PER_SCREEN = 120;
/// How often a control is tapped again whose screen was left before the tour was done with it.
constexpr int MAX_RETRIES = 12;

const std::string PANEL_BUTTON = "Game/Interface/MenuBottom/Menu/Touch";

/// These end the game or the account, or change what the rest of the tour reads.
constexpr std::array FORBIDDEN_POPUPS{"PopupExit", "PopupAccount", "PopupWithdrawAccount", "PopupProviderSignIn"};
constexpr std::array FORBIDDEN_NAMES{"Logout", "Withdraw", "Language",  "Languages",   "Quit",
                                     "Exit",   "Cheat",    "PowerSave", "GuideHolder", "ChatPanel"};

/// A screen is the scene, the panel that is open on it, and its popups from the lowest.
std::string DescribeScreen(const ScreenReader& _screen)
{
    std::string description = Scene::Name();
    for (const ScreenReader::Entry& entry : _screen.GetEntries()) {
        const std::vector<std::string_view> names = Split(entry.path, "/");
        if (names.size() >= 2 && names[names.size() - 2] == "Panels")
            description += " + " + std::string(names.back());
    }
    for (const Popup* popup : Popup::GetShowing())
        description += " > " + popup->ClassName();
    return description;
}

/// A popup reads the same over any panel, so that it needs a visit only once.
std::string StripPanel(const std::string& _screen)
{
    const size_t popups = _screen.find(" > ");
    const size_t panel = _screen.find(" + ");
    if (popups == std::string::npos || panel == std::string::npos)
        return _screen;
    return _screen.substr(0, panel) + _screen.substr(popups);
}

/// Whether the first screen lies on top of the second, or is it.
bool IsWithin(std::string_view _screen, std::string_view _under)
{
    return _screen.starts_with(_under) && (_screen.size() == _under.size() || _screen[_under.size()] == ' ');
}

bool IsForbidden(std::string_view _path)
{
    for (const std::string_view name : Split(_path, "/"))
        if (std::ranges::count(FORBIDDEN_NAMES, Split(name, "#").front()) > 0)
            return true;
    return false;
}

bool IsInDanger()
{
    return std::ranges::any_of(Popup::GetShowing(), [](const Popup* _popup) {
        return std::ranges::count(FORBIDDEN_POPUPS, _popup->ClassName()) > 0;
    });
}

/// Taps every control it can reach, screen by screen, and reads each screen it comes to.
class Tour {
public:
    Tour(Driver& _driver, int _depth) : m_driver(_driver), m_maxDepth(_depth) {}

    /// False when the screen was left for another before each of its controls was tried.
    bool Visit(int _depth)
    {
        const std::string screen = DescribeScreen(ScreenReader());
        Read(screen);
        const std::string key = StripPanel(screen);
        m_visited.insert(key);
        if (m_finished.contains(key) || _depth >= m_maxDepth)
            return true;

        std::set<std::string>& tried = m_tried[key];
        while (tried.size() < MAX_TAPS_PER_SCREEN) {
            const std::optional<std::string> path = PickUntried(tried);
            if (!path)
                break;
            tried.insert(*path);
            if (!TryTap(*path))
                continue;
            const std::string now = DescribeScreen(ScreenReader());
            if (now == screen) {
                Read(screen);
                continue;
            }
            if (!IsWithin(now, screen))
                return false;
            // A control that starts a battle closes what it was on; the next time through it leads on from there.
            if (!IsInDanger() && !Visit(_depth + 1) && ++m_retries[key + *path] <= MAX_RETRIES)
                tried.erase(*path);
            if (!ReturnTo(screen, *path))
                return false;
        }
        m_finished.insert(key);
        return true;
    }

    /// By label and fault, the first text and screen that showed it.
    std::map<std::string, std::string> problems;
    std::set<std::string> popupsSeen;
    std::vector<std::string> stuck;
    const std::set<std::string>& Visited() const { return m_visited; }

private:
    void Read(const std::string& _screen)
    {
        for (const Popup* popup : Popup::GetShowing())
            popupsSeen.insert(popup->ClassName());
        // What slides in or out passes the edge on its way; only what stays there is a fault.
        const std::vector<std::string> first = ScreenReader().FindProblems();
        if (first.empty())
            return;
        m_driver.Run(SETTLE_SECONDS);
        for (const std::string& problem : ScreenReader().FindProblems())
            if (std::ranges::count(first, problem) > 0)
                problems.emplace(problem.substr(0, problem.find(": ")), Format("{0}, on {1}", problem, _screen));
    }

    /// Those that the last tap brought, such as a tab's page, come first, so that each page is read through.
    std::optional<std::string> PickUntried(const std::set<std::string>& _tried)
    {
        std::set<std::string> shown;
        std::optional<std::string> fresh;
        std::optional<std::string> first;
        const ScreenReader screen;
        for (const ScreenReader::Entry& entry : screen.GetEntries()) {
            const Control* control = entry.node->GetComponent<Control>();
            if (!control || !control->IsInteractable() || IsForbidden(entry.path))
                continue;
            shown.insert(entry.path);
            if (_tried.contains(entry.path) || (fresh && first) || !ScreenReader::FindTouchPoint(*entry.node))
                continue;
            if (!first)
                first = entry.path;
            if (!fresh && !m_shown.contains(entry.path))
                fresh = entry.path;
        }
        m_shown = std::move(shown);
        return fresh ? fresh : first;
    }

    bool TryTap(const std::string& _path)
    {
        for (const ScreenReader::Entry& entry : ScreenReader().FindAll(_path)) {
            if (entry.path != _path)
                continue;
            if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node)) {
                m_driver.Tap(*point);
                m_driver.Run(SETTLE_SECONDS);
                return true;
            }
        }
        return false;
    }

    /// By the back key, as a player would; false when the screen was left for another on the way.
    bool ReturnTo(const std::string& _screen, const std::string& _by)
    {
        for (int keys = 0; keys < MAX_BACK_KEYS; ++keys) {
            if (DescribeScreen(ScreenReader()) == _screen)
                return true;
            const std::string now = DescribeScreen(ScreenReader());
            if (!IsWithin(now, _screen))
                return false;
            // The back key does not close a panel. The first button of the menu opens its own, or closes it when open.
            if (std::ranges::count(now, '>') == std::ranges::count(_screen, '>')) {
                if (!TryTap(PANEL_BUTTON))
                    break;
                continue;
            }
            m_driver.Back();
            m_driver.Run(SETTLE_SECONDS);
        }
        if (const std::string now = DescribeScreen(ScreenReader()); now != _screen)
            throw std::runtime_error(Format("after {0} on {1}, the back key leaves it on {2}", _by, _screen, now));
        return true;
    }

    Driver& m_driver;
    int m_maxDepth;
    std::set<std::string> m_visited;
    std::set<std::string> m_finished;
    std::set<std::string> m_shown;
    std::map<std::string, std::set<std::string>> m_tried;
    std::map<std::string, int> m_retries;
};

Json ToArray(const std::set<std::string>& _texts)
{
    Json array = Json::Array();
    for (const std::string& text : _texts)
        array.Add(text);
    return array;
}

void RunTour(Driver& _driver, CommandArguments& _arguments, Json& _answer)
{
    constexpr int DEFAULT_DEPTH = 4;
    Tour tour(_driver, _arguments.IsEmpty() ? DEFAULT_DEPTH : static_cast<int>(_arguments.TakeNumber()));
    tour.Visit(0);
    _answer.Set("screens", ToArray(tour.Visited())).Set("popups_seen", ToArray(tour.popupsSeen));
    std::vector<std::string> problems;
    for (const auto& [label, problem] : tour.problems)
        problems.push_back(problem);
    Log::Info("The tour saw " + Join(std::vector(tour.popupsSeen.begin(), tour.popupsSeen.end()), " "));
    if (!problems.empty())
        throw std::runtime_error(Join(problems, "; "));
}

const bool IS_REGISTERED = Driver::Register("tour [DEPTH]", &RunTour);

} // namespace

} // namespace Kel
