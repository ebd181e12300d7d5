/*
 * Drives the running game by node path: a path is looked up among what the screen shows, a touch
 * point is found for the node, and the driver taps or drags there. A successful tap lets the game
 * run on briefly, so that the next lookup sees its effect. Lists are searched by dragging and
 * looking again, and the bottom menu is worked through its tabs once the popups are gone.
 */
#include "tools/drive/autoplay/Hand.h"

#include "engine/records/Enum.h"
#include "engine/records/Format.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/HitTest.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupIndicator.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

namespace {

/// Long enough for a popup to spring open.
constexpr float TAP_SECONDS = 0.3f;
// A drag starts in the middle of the list, so with the whole list in view it ends just inside the
// edge: 450 of the 500 on that side for a height of 1000.
constexpr float DRAG_SHARE = 0.45f;
constexpr int MAX_DRAGS = 12;
constexpr float MAX_POPUP_SECONDS = 120;

/// Popups that the back key does not leave, or leaves without their reward.
constexpr std::array ANSWERS{"PopupStandInVideo/Collect", "PopupOfflineReward/OK",     "PopupWeaponSelect/Choose1",
                             "PopupWeaponSelect/Choose2", "PopupWeaponSelect/Choose3", "PopupWeaponSelect/Choose4",
                             "PopupWeaponSelect/Choose5"};

Node* FindShown(std::string_view _path)
{
    const std::vector<ScreenReader::Entry> found = ScreenReader().FindAll(_path);
    return found.empty() ? nullptr : found.front().node;
}

bool IsMostlyVisible(const Node& _node)
{
    // An item 100 high counts once 80 of it is in view, so a row cut off at the edge is dragged
    // further in before it is used.
    return GetVisibleScreenRect(_node).Height() >= 0.8f * _node.GetHeight();
}

} // namespace

void Hand::Wait(float _seconds)
{
    m_driver.Run(_seconds);
}

bool Hand::Sees(std::string_view _path)
{
    return FindShown(_path);
}

Node* Hand::FindRow(std::string_view _listPath, int _index)
{
    for (int drags = 0; drags <= MAX_DRAGS; ++drags) {
        // Looked up again in each round, so a list that goes away during a drag ends the search
        // with null.
        Node* list = FindShown(_listPath);
        if (!list)
            return nullptr;
        bool isFurtherDown = true;
        for (UIScrollItem* item : list->GetComponentsInChildren<UIScrollItem>()) {
            if (!item->IsActiveAndEnabled() || !IsMostlyVisible(item->GetNode()))
                continue;
            if (item->IDX == _index)
                return &item->GetNode();
            // The last item in view decides the direction. With 3 to 7 in view, a search for 9
            // ends on 7 < 9 and drags by a positive distance, and a search for 1 drags the other
            // way.
            isFurtherDown = item->IDX < _index;
        }
        Drag(*list, (isFurtherDown ? DRAG_SHARE : -DRAG_SHARE) * list->GetHeight());
    }
    return nullptr;
}

void Hand::Drag(Node& _list, float _distance)
{
    const Vec2 from = GetVisibleScreenRect(_list).Center();
    m_driver.Drag(from, from + Vec2{0, _distance});
}

bool Hand::Tap(Node* _node)
{
    if (!_node || !_node->IsActiveInHierarchy())
        return false;
    const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*_node);
    if (!point)
        return false;
    m_driver.Tap(*point);
    Wait(TAP_SECONDS);
    return true;
}

bool Hand::Tap(std::string_view _path)
{
    // Stops at the first node that takes the tap, so one call sends at most one touch.
    return std::ranges::any_of(ScreenReader().FindAll(_path),
                               [this](const ScreenReader::Entry& _entry) { return Tap(_entry.node); });
}

bool Hand::TapInRow(std::string_view _listPath, int _index, std::string_view _name)
{
    Node* row = FindRow(_listPath, _index);
    return row && Tap(&row->Get(_name));
}

bool Hand::TapNth(std::string_view _path, std::string_view _name, int _index)
{
    Node* parent = FindShown(_path);
    return parent && Tap(parent->FindAll(_name).at(_index));
}

void Hand::TapOver(std::string_view _path, std::string_view _name, int _index)
{
    if (Node* parent = FindShown(_path)) {
        m_driver.Tap(GetVisibleScreenRect(*parent->FindAll(_name).at(_index)).Center());
        Wait(TAP_SECONDS);
    }
}

bool Hand::OpenMenu(eMenu _menu)
{
    ClosePopups();
    // The current type counts from 1, with 0 for no open menu: equip is tab 2 and is open at 3.
    const auto isOpen = [_menu] { return ToInt(MenuBottom::Instance->CurrMenuType) == ToInt(_menu) + 1; };
    // CloseMenu taps this same node to close an open menu, so a menu that is already open must be
    // left alone here.
    if (!isOpen())
        TapNth("MenuBottom", "Touch", ToInt(_menu));
    return isOpen();
}

void Hand::CloseMenu()
{
    ClosePopups();
    if (const int open = ToInt(MenuBottom::Instance->CurrMenuType); open > 0)
        TapNth("MenuBottom", "Touch", open - 1);
}

void Hand::Swipe()
{
    // The last column is the width less 1, which keeps the end of the drag on the screen.
    m_driver.Drag(Screen::Size() / 2, {Screen::Size().x - 1, Screen::Size().y / 2});
}

void Hand::ClosePopups(std::string_view _downTo)
{
    // One deadline holds for the whole call, however many popups follow one another.
    const double deadline = Clock::RealTime() + MAX_POPUP_SECONDS;
    while (Popup::IsShowing() || PopupIndicator::IsShowing()) {
        const std::string top = Popup::IsShowing() ? Popup::GetShowing().back()->ClassName() : "PopupIndicator";
        // The wanted popup ends the loop only when no indicator is showing any more.
        if (top == _downTo && !PopupIndicator::IsShowing())
            return;
        if (Clock::RealTime() > deadline)
            throw std::runtime_error(top + " cannot be left");

        // Only paths under the topmost popup are tried, so that no button of a popup beneath it is
        // pressed.
        const auto answer = [&](std::string_view _path) { return _path.starts_with(top + "/") && Tap(_path); };
        const std::string preferred = Format("PopupWeaponSelect/Choose{0}", ToInt(m_weapon));
        // The preferred weapon goes first; if there is none or its button takes no tap, the list
        // tries Choose1 to Choose5 in turn. A question that follows is confirmed, and without one
        // that tap does nothing.
        if ((IsWeapon(m_weapon) && answer(preferred)) || std::ranges::any_of(ANSWERS, answer)) {
            Tap("PopupYesNo/Yes");
            continue;
        }
        // A video pays only when it is watched to its end.
        if (top != "PopupStandInVideo" && !PopupIndicator::IsShowing())
            m_driver.Back();
        Wait(TAP_SECONDS);
    }
}

} // namespace Kel
