#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "game/ui/popups/Popup.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/MidGame.h"
#include "tools/drive/ScreenReader.h"

#include <random>
#include <set>

namespace Kel {

namespace {

constexpr double OPEN_LIMIT_MS = 16;
/// Out of a hundred moves; the rest are taps on controls.
constexpr int BACK_KEYS = 15;
constexpr int PAUSE_FRAMES = 18;
/// Taps on these could end the game or the account, and the run with it; they are only opened bare.
constexpr std::array FORBIDDEN_POPUPS{"PopupExit", "PopupAccount", "PopupWithdrawAccount"};

int minutesPlayed = 120;
int moveCount = 1500;
int seed = 1;

struct Opening {
    double milliseconds = 0;
    /// Through a tap in the game, or built and shown bare, without the data that a caller gives.
    bool isTapped = false;
};

/// Steps and draws, as a window does every frame.
void Pause(MidGame& _game)
{
    for (int frame = 0; frame < PAUSE_FRAMES; ++frame) {
        _game.GetDriver().Step();
        _game.MeasureDrawList();
    }
}

std::set<const Popup*> FindShowing()
{
    const std::vector<Popup*> showing = Popup::GetShowing();
    return {showing.begin(), showing.end()};
}

bool IsInDanger()
{
    return std::ranges::any_of(Popup::GetShowing(), [](const Popup* _popup) {
        return std::ranges::count(FORBIDDEN_POPUPS, _popup->ClassName()) > 0;
    });
}

/// Taps the controls at random, and times the frame (step and draw list) of each tap's release.
class Explorer {
public:
    Explorer(MidGame& _game, uint32_t _seed) : m_game(_game), m_generator(_seed) {}

    void Move(std::map<std::string, Opening>& _openings)
    {
        Driver& driver = m_game.GetDriver();
        if (IsInDanger() || std::uniform_int_distribution(0, 99)(m_generator) < BACK_KEYS) {
            driver.Back();
            return Pause(m_game);
        }
        const std::optional<Vec2> point = PickControl();
        if (!point)
            return Pause(m_game);

        const std::set<const Popup*> before = FindShowing();
        Input::Press(*point);
        driver.Step();
        Input::Release(*point);
        const double milliseconds = m_game.MeasureStep() + m_game.MeasureDrawList();
        for (const Popup* popup : FindShowing())
            if (!before.contains(popup)) {
                Opening& opening = _openings[popup->ClassName()];
                opening = {std::max(opening.milliseconds, milliseconds), true};
            }
        Pause(m_game);
    }

private:
    std::optional<Vec2> PickControl()
    {
        std::vector<ScreenReader::Entry> entries = ScreenReader().GetEntries();
        std::ranges::shuffle(entries, m_generator);
        for (const ScreenReader::Entry& entry : entries)
            if (entry.node->GetComponent<Control>())
                if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node))
                    return point;
        return std::nullopt;
    }

    MidGame& m_game;
    std::mt19937 m_generator;
};

/// Takes down whatever is open, even what would not let a player leave it.
void ClearPopups(MidGame& _game)
{
    constexpr int MOST_ROUNDS = 20;
    for (int round = 0; round < MOST_ROUNDS && Popup::IsShowing(); ++round) {
        for (Popup* popup : Popup::GetShowing())
            popup->GetNode().Destroy();
        Pause(_game);
    }
    _game.GetHand().CloseMenu();
}

/// The popups that no tap reached, each built and shown over the main screen.
void OpenTheRest(MidGame& _game, std::map<std::string, Opening>& _openings)
{
    for (const std::string& path : Layout::List()) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (!path.starts_with("Popup/") || _openings.contains(name))
            continue;
        ClearPopups(_game);
        bool isPopup = true;
        const double milliseconds = MeasureMilliseconds([&] {
                                        Node& node = Layout::Instantiate(path);
                                        Popup* popup = node.GetComponent<Popup>();
                                        isPopup = popup != nullptr;
                                        if (isPopup)
                                            popup->Show();
                                        else
                                            node.Destroy();
                                        _game.GetDriver().Step();
                                    }) +
                                    _game.MeasureDrawList();
        if (isPopup)
            _openings[name] = {milliseconds, false};
        Pause(_game);
    }
    ClearPopups(_game);
}

std::string MeasurePopups()
{
    MidGame game(minutesPlayed, static_cast<uint64_t>(seed));
    std::map<std::string, Opening> openings;
    // The driver has not drawn the game yet.
    Pause(game);
    Explorer explorer(game, static_cast<uint32_t>(seed));
    for (int move = 0; move < moveCount; ++move)
        explorer.Move(openings);
    OpenTheRest(game, openings);

    Json popups = Json::Object();
    std::string slowest;
    for (const auto& [name, opening] : openings) {
        popups.Set(name, Json::Object().Set("ms", Round(opening.milliseconds)).Set("tapped", opening.isTapped));
        if (slowest.empty() || opening.milliseconds > openings[slowest].milliseconds)
            slowest = name;
    }
    Json result = Json::Object();
    result.Set("slowest_open_ms", Judge(openings[slowest].milliseconds, OPEN_LIMIT_MS).Set("popup", slowest));
    result.Set("holds", AllHold(result)).Set("count", openings.size()).Set("popups", popups);
    return result.ToString();
}

KEL_BENCHMARK("popups", MeasurePopups,
              "The frame that opens each popup, by processor time: reached by random taps some hours into play, or "
              "else built and shown bare",
              {{"--minutes", &minutesPlayed}, {"--moves", &moveCount}, {"--seed", &seed}})

} // namespace

} // namespace Kel
