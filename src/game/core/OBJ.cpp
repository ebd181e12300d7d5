/*
 * Connects buttons, found by name under the object's node, to callbacks.
 */
#include "game/core/OBJ.h"

#include "engine/ui/Button.h"

namespace Kel {

void OBJ::OnClick(std::string_view _button, Action _action)
{
    GetNode().Get(_button).As<Button>().Clicked.Add(std::move(_action));
}

void OBJ::OnClickEach(std::string_view _buttons, Callback<void(int)> _action)
{
    const std::vector<Node*> buttons = GetNode().FindAll(_buttons);
    // Throws so that a misspelt name shows up at wiring, not as dead buttons.
    if (buttons.empty())
        throw std::out_of_range(GetNode().GetPath() + " has no buttons named " + std::string(_buttons));
    // Each callback copies its own i, the button's position.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        buttons[i]->As<Button>().Clicked.Add({this, [_action, i] { _action(i); }});
}

} // namespace Kel
