#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

#include <string_view>

namespace Kel {

class InputField;

/// The keys that the game knows. Escape is the back key.
enum class eKey { back, enter, backspace, a, s };

/// The one pointer and the keyboard. The window or the driver feeds it between frames; points are screen pixels with
/// the origin at the lower left.
class Input {
public:
    /// Also tells the scene that the player is at the game, if it thought them away.
    static void Press(Vec2 _point);
    static void Move(Vec2 _point);
    static void Release(Vec2 _point);
    /// Notches are positive away from the player.
    static void Wheel(Vec2 _point, float _notches);
    static void Key(eKey _key);
    /// Finished text, typed or pasted.
    static void Text(std::string_view _text);
    /// What an input method is still composing.
    static void Composition(std::string_view _text);

    /// How far, in screen pixels, a press moves before it is a drag.
    static constexpr int BASE_DRAG_THRESHOLD = 10;
    static int DragThreshold();
    static void SetDragThreshold(int _pixels);

    static bool IsPressed();
    static Vec2 PointerPosition();
    /// For those who watch the whole screen, whatever was hit.
    static Event<Vec2>& Pressed();
    /// Keys that no input field took.
    static Event<eKey>& KeyPressed();

    /// The field that receives text, or null.
    static InputField* FocusedField();
    static void SetFocusedField(InputField* _field);
};

} // namespace Kel
