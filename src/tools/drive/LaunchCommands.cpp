#include "engine/device/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "game/online/NetworkMgr.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupIndicator.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

namespace {

constexpr float LOOK_INTERVAL = 0.25f;
constexpr float MAX_ENTER_SECONDS = 300;
/// The game's first notices come one after another, so it must stay clear for this long.
constexpr float SETTLE_SECONDS = 3;

/// What a player taps on the way in, the first that can be reached.
constexpr std::array LAUNCH_CONTROLS{"PopupTerms/Accept", "Title/Guest", "Title/Start", "Intro/Skip",
                                     "PopupGachaEquip/Confirm"};

bool TryTap(Driver& _driver, std::string_view _path)
{
    for (const ScreenReader::Entry& entry : ScreenReader().FindAll(_path)) {
        if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node)) {
            _driver.Tap(*point);
            return true;
        }
    }
    return false;
}

/// The account's number makes the name free on any server, and the same from run to run.
void RegisterNickname(Driver& _driver)
{
    if (!TryTap(_driver, "PopupNickName/Name"))
        return;
    Input::Text("Player" + NetworkMgr::GetUserInDate());
    TryTap(_driver, "PopupNickName/Register");
}

/// The one popup of the game scene that the back key does not close.
void ChooseWeapon(Driver& _driver)
{
    for (const eEquipType type : WEAPON_TYPES) {
        if (TryTap(_driver, "PopupWeaponSelect/Choose" + std::to_string(ToInt(type)))) {
            _driver.Run(1);
            TryTap(_driver, "PopupYesNo/Yes");
            return;
        }
    }
}

void TakeNextStep(Driver& _driver)
{
    const std::vector<Popup*> popups = Popup::GetShowing();
    const std::string top = popups.empty() ? "" : popups.back()->ClassName();
    if (Scene::Name() != "Game" && top.starts_with("PopupOK"))
        throw std::runtime_error("the launch stopped at: " + ScreenReader::GetText(popups.back()->GetNode()));

    if (top == "PopupNickName")
        RegisterNickname(_driver);
    else if (top == "PopupWeaponSelect")
        ChooseWeapon(_driver);
    else if (Scene::Name() == "Game" && !top.empty())
        _driver.Back();
    else
        std::ranges::any_of(LAUNCH_CONTROLS, [&](const char* _path) { return TryTap(_driver, _path); });
}

void Enter(Driver& _driver, CommandArguments&, Json&)
{
    float clearSeconds = 0;
    for (float seconds = 0; seconds < MAX_ENTER_SECONDS && !Scene::IsQuitting(); seconds += LOOK_INTERVAL) {
        const bool isClear = Scene::Name() == "Game" && !Popup::IsShowing() && !PopupIndicator::IsShowing();
        clearSeconds = isClear ? clearSeconds + LOOK_INTERVAL : 0;
        if (clearSeconds > SETTLE_SECONDS)
            return;
        TakeNextStep(_driver);
        _driver.Run(LOOK_INTERVAL);
    }
    throw std::runtime_error("the battle was not reached; the scene is " + Scene::Name());
}

void Network(Driver&, CommandArguments& _arguments, Json&)
{
    const std::string_view state = _arguments.TakeWord();
    if (state != "on" && state != "off")
        throw std::invalid_argument("say on or off");
    Platform::SetNetworkReachable(state == "on");
}

const bool ARE_REGISTERED[] = {Driver::Register("enter", &Enter),
                               Driver::Register("network on | network off", &Network)};

} // namespace

} // namespace Kel
