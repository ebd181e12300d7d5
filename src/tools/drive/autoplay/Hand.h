#pragma once

#include "engine/scene/Node.h"
#include "game/data/Kinds.h"

namespace Kel {

class Driver;

/// Works the screen at a person's pace. What cannot be reached is not an error: the answer is false or null.
class Hand {
public:
    /// The tabs of the bottom menu, in their order.
    enum class eMenu : uint8_t { character, skill, equip, crew, adventure, shop };

    explicit Hand(Driver& _driver) : m_driver(_driver) {}

    void Wait(float _seconds);
    /// The one to choose when a new weapon is offered; with none, the first that is left.
    void PreferWeapon(eEquipType _weapon) { m_weapon = _weapon; }

    static bool Sees(std::string_view _path);
    /// The item of a list with that index from 0, dragged into view.
    Node* FindRow(std::string_view _listPath, int _index);

    /// The first node of that path that a touch reaches.
    bool Tap(std::string_view _path);
    /// A control of a list's item; "." is the item itself.
    bool TapInRow(std::string_view _listPath, int _index, std::string_view _name = ".");
    /// A tab of a bar, from 0. The selected one takes no touches, so this fails only when the bar is not shown.
    bool TapTab(std::string_view _barPath, int _index) { return TapNth(_barPath, "Tab", _index) || Sees(_barPath); }
    /// Among the nodes of one name below the path, from 0.
    bool TapNth(std::string_view _path, std::string_view _name, int _index);
    /// The same, on whatever lies over that node.
    void TapOver(std::string_view _path, std::string_view _name, int _index);

    /// From the middle of the screen to its right edge.
    void Swipe();

    bool OpenMenu(eMenu _menu);
    void CloseMenu();
    /// Answers the popups that need an answer and backs out of the rest, down to the one of that class if it is open.
    /// Throws when one cannot be left.
    void ClosePopups(std::string_view _downTo = {});

private:
    bool Tap(Node* _node);
    void Drag(Node& _list, float _distance);

    Driver& m_driver;
    eEquipType m_weapon = eEquipType::none;
};

} // namespace Kel
