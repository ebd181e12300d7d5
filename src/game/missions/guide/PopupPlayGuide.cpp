/*
 * Offers eight menu shortcuts in a popup that counts down and then closes. A shortcut and the
 * countdown both end in Hide, which turns the toggle into the flag that CheckShow reads the next
 * time.
 */
#include "game/missions/guide/PopupPlayGuide.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/shell/menus/MenuBottom.h"

namespace Kel {

KEL_COMPONENT(PopupPlayGuide)

namespace {

constexpr int TEXT_CLOSES_IN = 1510023;
constexpr int CLOSE_SECONDS = 10;

// Tabs left out are 1: {character, 2} means main tab 2 with sub tab 1, and {shop, 1, 3} means main
// tab 1 with sub tab 3.
struct Shortcut {
    MenuBottom::eMenuType menu;
    int mainTab = 1;
    int subTab = 1;
};

using enum MenuBottom::eMenuType;
/// In the order of the buttons.
constexpr std::array<Shortcut, 8> SHORTCUTS{
    {{character}, {character, 2}, {skill}, {equip}, {character, 3}, {crew}, {equip}, {shop, 1, 3}}};

} // namespace

void PopupPlayGuide::CheckShow()
{
    if (User::Instance().is_show_play_guide && !Instance)
        Make<PopupPlayGuide>().Show();
}

void PopupPlayGuide::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClickEach("Shortcut", {this, &PopupPlayGuide::ClickMove});
}

void PopupPlayGuide::Show()
{
    Popup::Show(true, nullptr);
    Instance = this;
    // The toggle starts on, so a popup that is left alone clears is_show_play_guide when it
    // closes.
    m_UIButtonToggleNotToday->Set(true);
    RefreshCloseText(CLOSE_SECONDS);
}

void PopupPlayGuide::OnShow()
{
    StartSequence(ProcessClose());
}

Sequence PopupPlayGuide::ProcessClose()
{
    // Counts from 10 down to 0 inclusive; the 0 stays up for a second too before the popup closes.
    for (int left = CLOSE_SECONDS; left >= 0; --left) {
        RefreshCloseText(left);
        co_await Wait::RealSeconds(1);
    }
    Hide();
}

void PopupPlayGuide::RefreshCloseText(int _sec)
{
    m_TextCloseInfo->Set(Localize::Get(TEXT_CLOSES_IN, _sec));
}

void PopupPlayGuide::ClickMove(int _idx)
{
    // A shortcut past the known ones only closes the guide.
    if (_idx >= 0 && _idx < std::ssize(SHORTCUTS)) {
        const Shortcut& shortcut = SHORTCUTS[_idx];
        MenuBottom::Instance->OpenMenu(shortcut.menu, shortcut.mainTab, shortcut.subTab, false);
    }
    Hide();
}

void PopupPlayGuide::Hide()
{
    User::Instance().is_show_play_guide = !m_UIButtonToggleNotToday->IsOn;
    User::Save(true);
    Popup::Hide();
}

} // namespace Kel
