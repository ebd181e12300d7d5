#include "engine/device/Platform.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Control.h"
#include "game/data/Item.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupIndicator.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

#include <random>
#include <set>

namespace Kel {

namespace {

/// Out of a hundred moves; the rest are taps on controls.
constexpr int BACK_KEYS = 8;
constexpr int DRAGS = 8;
constexpr int HOLDS = 4;
constexpr int BLIND_TAPS = 10;

constexpr float MAX_HOLD_SECONDS = 1.5f;
constexpr float MAX_PAUSE_SECONDS = 0.4f;

/// After the moves, back keys must bring the battle back with no popup within this much play.
constexpr float MAX_RETURN_SECONDS = 120;
constexpr float RETURN_INTERVAL = 0.5f;

/// These end the game or the account, and the run with it.
constexpr std::array FORBIDDEN_POPUPS{"PopupExit", "PopupAccount", "PopupWithdrawAccount"};

/// Has a generator of its own, so that the game's luck does not depend on how it chooses.
class Monkey {
public:
    Monkey(Driver& _driver, uint32_t _seed) : m_driver(_driver), m_generator(_seed) {}

    void Move()
    {
        int roll = static_cast<int>(Between(0, 100));
        if (IsInDanger() || (roll -= BACK_KEYS) < 0)
            m_driver.Back();
        else if ((roll -= DRAGS) < 0)
            Drag();
        else if ((roll -= HOLDS) < 0)
            Hold();
        else
            m_driver.Tap(roll < BLIND_TAPS ? PickPoint() : PickControl());
        m_driver.Run(Between(0, MAX_PAUSE_SECONDS));
    }

private:
    static bool IsInDanger()
    {
        return std::ranges::any_of(Popup::GetShowing(), [](const Popup* _popup) {
            return std::ranges::count(FORBIDDEN_POPUPS, _popup->ClassName()) > 0;
        });
    }

    void Drag()
    {
        const Vec2 from = PickControl();
        m_driver.Drag(from, PickPoint());
    }

    void Hold()
    {
        const Vec2 point = PickControl();
        m_driver.Hold(point, Between(0, MAX_HOLD_SECONDS));
    }

    float Between(float _min, float _max) { return std::uniform_real_distribution(_min, _max)(m_generator); }
    Vec2 PickPoint() { return {Between(0, Screen::Size().x), Between(0, Screen::Size().y)}; }

    Vec2 PickControl()
    {
        std::vector<ScreenReader::Entry> entries = ScreenReader().GetEntries();
        std::ranges::shuffle(entries, m_generator);
        for (const ScreenReader::Entry& entry : entries)
            if (entry.node->GetComponent<Control>())
                if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node))
                    return *point;
        return PickPoint();
    }

    Driver& m_driver;
    std::mt19937 m_generator;
};

bool IsInBattle()
{
    return Scene::Name() == "Game" && !Popup::IsShowing() && !PopupIndicator::IsShowing();
}

/// The busy sign covers the screen and waits for an answer, unless a popup stands over it, as a video does.
bool IsWaiting()
{
    if (!PopupIndicator::IsShowing())
        return false;
    const std::vector<SortingGroup*> groups = SortingGroup::Sorted(Canvas::LAYER);
    const SortingGroup* indicator = PopupIndicator::Instance().GetNode().GetSortingGroup();
    return std::ranges::none_of(Popup::GetShowing(), [&](const Popup* _popup) {
        return std::ranges::find(groups, _popup->GetNode().GetSortingGroup()) > std::ranges::find(groups, indicator);
    });
}

std::string DescribeTop()
{
    const std::vector<Popup*> popups = Popup::GetShowing();
    return popups.empty() ? "the scene " + Scene::Name() : popups.back()->ClassName();
}

/// Every screen that the moves reached can be left: back keys, and the moves where a popup waits for an answer, come
/// back to the battle. With the network cut the game may wait on its notice until it returns.
void ReturnToBattle(Driver& _driver, Monkey& _monkey)
{
    std::string top;
    for (float seconds = 0; seconds < MAX_RETURN_SECONDS && !Scene::IsQuitting(); seconds += RETURN_INTERVAL) {
        if (IsInBattle() || !Platform::IsNetworkReachable())
            return;
        // What a back key left on top is left to the moves.
        if (IsWaiting())
            top.clear();
        else if (std::exchange(top, DescribeTop()) == top)
            _monkey.Move();
        else
            _driver.Back();
        _driver.Run(RETURN_INTERVAL);
    }
    throw std::runtime_error("the moves cannot leave " + DescribeTop());
}

void CheckWallet()
{
    for (const Item::Data& item : Item::ToRecord())
        if (item.amount.starts_with('-'))
            throw std::runtime_error("the wallet holds " + item.amount + " " + item.id);
}

void RunMonkey(Driver& _driver, CommandArguments& _arguments, Json& _answer)
{
    const int moves = static_cast<int>(_arguments.TakeNumber());
    Monkey monkey(_driver, _arguments.IsEmpty() ? 1 : static_cast<uint32_t>(_arguments.TakeNumber()));
    std::set<std::string> seen;
    for (int move = 0; move < moves && !Scene::IsQuitting(); ++move) {
        monkey.Move();
        for (const Popup* popup : Popup::GetShowing())
            seen.insert(popup->ClassName());
    }
    if (Scene::IsQuitting())
        throw std::runtime_error("the game has quit");
    CheckWallet();
    ReturnToBattle(_driver, monkey);

    Json popups = Json::Array();
    for (const std::string& name : seen)
        popups.Add(name);
    _answer.Set("popups_seen", popups);
}

const bool IS_REGISTERED = Driver::Register("monkey MOVES [SEED]", &RunMonkey);

} // namespace

} // namespace Kel
