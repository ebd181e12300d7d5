#include "engine/draw/Rasterizer.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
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
constexpr int MAX_RETRIES = 40;
constexpr int MAX_SCROLLS = 6;
/// Of the rows of a list, so many are tapped: their screens are alike.
constexpr int MAX_ROWS = 3;

constexpr std::string_view PANEL_MENU = "Game/Interface/MenuBottom/Menu";
const std::string PANEL_BUTTON = "Game/Interface/MenuBottom/Menu/Touch";
/// Shown while a dungeon's battle runs.
constexpr std::string_view BATTLE_EXIT = "Game/Interface/Hud/Group/Exit";
constexpr float MAX_BATTLE_SECONDS = 200;
/// From the last blow to the result: the banner across the battle, then the popup.
constexpr float RESULT_SECONDS = 3;

/// These end the game or the account, or change what the rest of the tour reads. A battle's own exit is not tapped:
/// the tour fights the battle out.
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

/// Whether the first screen is a popup that a panel of the second stood aside for, as the store does while a paid
/// summon plays. Leaving the popup brings the panel back.
bool IsAside(std::string_view _screen, std::string_view _under)
{
    const size_t panel = _under.find(" + ");
    if (panel == std::string_view::npos || _under.find(" > ") != std::string_view::npos ||
        _screen.find(" + ") != std::string_view::npos)
        return false;
    return _screen.starts_with(_under.substr(0, panel)) && _screen.substr(panel).starts_with(" > ");
}

bool IsForbidden(std::string_view _path)
{
    for (const std::string_view name : Split(_path, "/"))
        if (std::ranges::count(FORBIDDEN_NAMES, Split(name, "#").front()) > 0)
            return true;
    return false;
}

/// The rows of a list are alike: the path with the row's number left out.
std::string KindOf(std::string_view _path)
{
    std::string kind;
    for (const std::string_view name : Split(_path, "/")) {
        const bool isRow =
            name.starts_with("Row") && name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[3]));
        kind += kind.empty() ? "" : "/";
        kind += isRow ? "Row" : name;
    }
    return kind;
}

bool IsTab(std::string_view _path)
{
    return Split(_path, "/").back().starts_with("Tab");
}

/// A tab that is already open takes no touches.
bool IsChosen(std::string_view _path)
{
    return IsTab(_path) && !ScreenReader().FindAll(_path).empty();
}

bool IsInDanger()
{
    return std::ranges::any_of(Popup::GetShowing(), [](const Popup* _popup) {
        return std::ranges::count(FORBIDDEN_POPUPS, _popup->ClassName()) > 0;
    });
}

/// Where each tour puts a picture of each screen that it reads first; empty for none.
std::string& PictureFolder()
{
    static std::string folder;
    return folder;
}

void TakePicture(const std::string& _screen)
{
    DrawList list;
    list.Begin(Screen::Size(), 1);
    Scene::Draw(list);
    Bitmap picture(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
    std::fill(picture.Pixels().begin(), picture.Pixels().end(), DrawList::BACKGROUND);
    Rasterize(list, picture);
    const std::string name = ReplaceAll(ReplaceAll(ReplaceAll(_screen, " > ", "-"), " + ", "-"), " ", "");
    picture.SavePng(PictureFolder() + "/" + name + ".png");
}

/// The popups that any tour of this run has shown.
std::set<std::string>& SeenInRun()
{
    static std::set<std::string> seen;
    return seen;
}

/// Taps every control it can reach, screen by screen, and reads each screen it comes to.
class Tour {
public:
    /// The way is the taps that lead from here to the screen to tour.
    Tour(Driver& _driver, int _depth, std::vector<std::string> _way)
        : m_driver(_driver), m_maxDepth(_depth), m_way(std::move(_way))
    {
    }

    /// Follows the way to the screen to tour, and again after each battle that closed it.
    bool Lead(size_t _step)
    {
        const std::string screen = DescribeScreen(ScreenReader());
        for (int attempt = 0; attempt <= MAX_RETRIES; ++attempt) {
            size_t step = _step;
            // A tap that leaves the screen as it was, such as a tab's, leads on at once.
            do {
                if (!TryTap(m_way[step], false) && !IsChosen(m_way[step]))
                    throw std::runtime_error(Format("{0} cannot be tapped on {1}", m_way[step], screen));
            } while (++step < m_way.size() && DescribeScreen(ScreenReader()) == screen);
            const std::string now = DescribeScreen(ScreenReader());
            if (now == screen)
                return Visit(0);
            if (!IsWithin(now, screen) && !(step == m_way.size() && IsAside(now, screen)))
                return false;
            const bool isComplete = step < m_way.size() ? Lead(step) : Visit(0);
            if (!ReturnTo(screen, m_way[step - 1]))
                return false;
            if (isComplete)
                return true;
        }
        return true;
    }

    /// A result can come a moment after the tour is done; the tour ends where it began, or below it.
    void Finish(const std::string& _start)
    {
        m_driver.Run(RESULT_SECONDS);
        Read(DescribeScreen(ScreenReader()));
        ReturnTo(_start, "the end of the tour");
    }

    /// False when the screen was left for another before each of its controls was tried.
    bool Visit(int _depth)
    {
        const std::string screen = DescribeScreen(ScreenReader());
        Read(screen);
        const std::string key = StripPanel(screen);
        m_visited.insert(key);
        if (m_finished.contains(key) || _depth >= m_maxDepth)
            return true;

        // Coming back, the tabs are tapped again, since the page that they showed may be gone.
        std::set<std::string>& tried = m_tried[key];
        for (const std::string& path : std::exchange(m_inPlace[key], {}))
            tried.erase(path);
        while (tried.size() < MAX_TAPS_PER_SCREEN) {
            const std::optional<std::string> path = PickUntried(tried, screen.find(" + ") != std::string::npos);
            if (!path && TryScroll(key))
                continue;
            if (!path)
                break;
            tried.insert(*path);
            if (!TryTap(*path))
                continue;
            const std::string now = DescribeScreen(ScreenReader());
            if (now == screen) {
                if (IsTab(*path))
                    m_inPlace[key].insert(*path);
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
    const std::set<std::string>& Visited() const { return m_visited; }

private:
    void Read(const std::string& _screen)
    {
        if (!PictureFolder().empty() && m_pictured.insert(_screen).second)
            TakePicture(_screen);
        for (const Popup* popup : Popup::GetShowing()) {
            popupsSeen.insert(popup->ClassName());
            SeenInRun().insert(popup->ClassName());
        }
        // What slides in or out passes the edge on its way; only what stays there is a fault.
        const std::vector<std::string> first = ScreenReader().FindProblems();
        if (first.empty())
            return;
        m_driver.Run(SETTLE_SECONDS);
        for (const std::string& problem : ScreenReader().FindProblems())
            if (std::ranges::count(first, problem) > 0)
                problems.emplace(problem.substr(0, problem.find(": ")), Format("{0}, on {1}", problem, _screen));
    }

    /// Those that the last tap to bring any brought, such as a tab's page, come first.
    std::optional<std::string> PickUntried(const std::set<std::string>& _tried, bool _isOverPanel)
    {
        std::vector<std::string> shown;
        const ScreenReader screen;
        for (const ScreenReader::Entry& entry : screen.GetEntries()) {
            const Control* control = entry.node->GetComponent<Control>();
            // Over a panel, the menu only changes to another, which the screen below it visits.
            if (control && control->IsInteractable() && !IsForbidden(entry.path) &&
                !(_isOverPanel && entry.path.starts_with(PANEL_MENU)))
                shown.push_back(entry.path);
        }
        std::set<std::string> brought;
        for (const std::string& path : shown)
            if (!m_shown.contains(path))
                brought.insert(path);
        if (!brought.empty())
            m_brought = std::move(brought);
        m_shown = {shown.begin(), shown.end()};

        std::map<std::string, int> kinds;
        for (const std::string& path : _tried)
            ++kinds[KindOf(path)];
        // Tabs come last, so that the page at hand is read through before another is opened.
        std::optional<std::string> picks[4];
        for (const ScreenReader::Entry& entry : screen.GetEntries()) {
            if (!m_shown.contains(entry.path) || _tried.contains(entry.path) || kinds[KindOf(entry.path)] >= MAX_ROWS ||
                !ScreenReader::FindTouchPoint(*entry.node))
                continue;
            std::optional<std::string>& pick =
                picks[(IsTab(entry.path) ? 2 : 0) + (m_brought.contains(entry.path) ? 0 : 1)];
            if (!pick)
                pick = entry.path;
        }
        for (const std::optional<std::string>& pick : picks)
            if (pick)
                return pick;
        return std::nullopt;
    }

    /// A list shows only some of its rows; a drag brings the next ones into reach. Each list of the screen in turn.
    bool TryScroll(const std::string& _key)
    {
        constexpr float MIN_HEIGHT = 120;
        constexpr float DRAG_SHARE = 0.35f;
        const ScreenReader screen;
        std::vector<Rect> lists;
        for (const ScreenReader::Entry& entry : screen.GetEntries()) {
            const Rect rect = GetVisibleScreenRect(*entry.node);
            if (!entry.node->GetComponent<Control>() || rect.Height() < MIN_HEIGHT ||
                !ScreenReader::FindTouchPoint(*entry.node))
                continue;
            const std::string rows = entry.path + "/Content/";
            if (std::ranges::any_of(screen.GetEntries(), [&](const auto& _row) { return _row.path.starts_with(rows); }))
                lists.push_back(rect);
        }
        int& scrolls = m_scrolls[_key];
        if (lists.empty() || scrolls >= MAX_SCROLLS)
            return false;
        const Rect list = lists[scrolls++ % lists.size()];
        const Vec2 shift{0, list.Height() * DRAG_SHARE};
        m_driver.Drag(list.Center() - shift, list.Center() + shift);
        m_driver.Run(SETTLE_SECONDS);
        return true;
    }

    /// A dungeon's battle is fought to its end, whose result is a screen to read; the panels stay locked until then.
    /// Free training has no end, so a battle that runs too long is left as a player leaves it.
    /// A tap that clears the screen may be the start of a battle, which takes a moment to set up.
    void AwaitBattle(bool _isClearedByTap)
    {
        constexpr float LOOK_EVERY = 1;
        constexpr float START_SECONDS = 3;
        for (float seconds = 0;
             _isClearedByTap && seconds < START_SECONDS && ScreenReader().FindAll(BATTLE_EXIT).empty();
             seconds += Clock::STEP)
            m_driver.Step();
        if (ScreenReader().FindAll(BATTLE_EXIT).empty())
            return;
        bool isLeaving = false;
        for (float seconds = 0; !ScreenReader().FindAll(BATTLE_EXIT).empty(); seconds += LOOK_EVERY) {
            // An offer can spring up while the battle goes on; it is read and put away.
            if (Popup::IsShowing()) {
                Read(DescribeScreen(ScreenReader()));
                m_driver.Back();
            }
            if (seconds >= MAX_BATTLE_SECONDS) {
                if (std::exchange(isLeaving, true))
                    throw std::runtime_error("a battle goes on after its leave button");
                for (const ScreenReader::Entry& exit : ScreenReader().FindAll(BATTLE_EXIT))
                    if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*exit.node))
                        m_driver.Tap(*point);
                seconds = 0;
            }
            m_driver.Run(LOOK_EVERY);
        }
        if (!Popup::IsShowing())
            m_driver.Run(RESULT_SECONDS);
        Read(DescribeScreen(ScreenReader()));
    }

    /// The path is exact unless told otherwise.
    bool TryTap(const std::string& _path, bool _isExact = true)
    {
        for (const ScreenReader::Entry& entry : ScreenReader().FindAll(_path)) {
            if (_isExact && entry.path != _path)
                continue;
            if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node)) {
                const bool wasCovered = DescribeScreen(ScreenReader()) != Scene::Name();
                m_driver.Tap(*point);
                m_driver.Run(SETTLE_SECONDS);
                AwaitBattle(wasCovered && DescribeScreen(ScreenReader()) == Scene::Name());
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
            if (!IsWithin(now, _screen) && !IsAside(now, _screen))
                return false;
            // The one popup that the back key does not close: it waits for a weapon.
            if (now.ends_with("PopupWeaponSelect")) {
                for (const char* choice : {"Choose1", "Choose2", "Choose3", "Choose4", "Choose5"})
                    if (TryTap(Format("PopupWeaponSelect/{0}", choice), false))
                        break;
                TryTap("PopupYesNo/Yes", false);
                continue;
            }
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
    std::vector<std::string> m_way;
    std::set<std::string> m_visited;
    std::set<std::string> m_pictured;
    std::set<std::string> m_finished;
    std::set<std::string> m_shown;
    std::set<std::string> m_brought;
    std::map<std::string, std::set<std::string>> m_tried;
    std::map<std::string, std::set<std::string>> m_inPlace;
    std::map<std::string, int> m_retries;
    std::map<std::string, int> m_scrolls;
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
    const int depth = _arguments.IsEmpty() ? DEFAULT_DEPTH : static_cast<int>(_arguments.TakeNumber());
    std::vector<std::string> way;
    while (!_arguments.IsEmpty())
        way.emplace_back(_arguments.TakeWord());
    Tour tour(_driver, depth, way);
    const std::string start = DescribeScreen(ScreenReader());
    try {
        way.empty() ? tour.Visit(0) : tour.Lead(0);
    } catch (const std::exception&) {
        tour.Finish(start);
        throw;
    }
    tour.Finish(start);
    _answer.Set("screens", ToArray(tour.Visited())).Set("popups_seen", ToArray(tour.popupsSeen));
    std::vector<std::string> problems;
    for (const auto& [label, problem] : tour.problems)
        problems.push_back(problem);
    if (!problems.empty())
        throw std::runtime_error(Join(problems, "; "));
}

/// Every popup has a layout of its class's name; those named are reached by other ways, or by none.
void Missed(Driver&, CommandArguments& _arguments, Json& _answer)
{
    std::set<std::string> excused;
    while (!_arguments.IsEmpty())
        excused.emplace(_arguments.TakeWord());
    std::vector<std::string> missed;
    for (const std::string& layout : Layout::List())
        if (const std::string name = layout.substr(layout.find('/') + 1); layout.starts_with("Popup/"))
            if (!SeenInRun().contains(name) && !excused.contains(name))
                missed.push_back(name);
    _answer.Set("missed", ToArray({missed.begin(), missed.end()}));
    if (!missed.empty())
        throw std::runtime_error("no tour has shown " + Join(missed, " "));
}

void Pictures(Driver&, CommandArguments& _arguments, Json&)
{
    PictureFolder() = std::string(_arguments.TakeRest());
}

const bool ARE_REGISTERED[] = {Driver::Register("pictures [FOLDER]", &Pictures),
                               Driver::Register("tour [DEPTH [PATH…]]", &RunTour),
                               Driver::Register("missed [POPUP…]", &Missed)};

} // namespace

} // namespace Kel
