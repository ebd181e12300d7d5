/*
 * Turns raw pointer and keyboard input into calls on controls and the focused field. Press records
 * the node hit and its tap target, Move may turn the press into a drag, and Release ends it as a
 * tap, a drag or neither. The pointer and the focus are shared state that handlers can change by
 * calling back in, so the code updates them before such calls and checks them again after.
 */
#include "engine/ui/Input.h"

#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"

namespace Kel {

namespace {

int dragThreshold = Input::BASE_DRAG_THRESHOLD;

struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    bool isDown = false;
    Ref<Node> hit;
    Ref<Control> pressed;
    Ref<Control> dragged;
} pointer;

Ref<InputField> focusedField;

/// The nearest enabled control at or above the node that accepts.
template <class Accepts>
Control* FindControl(Node* _node, Accepts _accepts)
{
    for (; _node; _node = _node->GetParent())
        if (Control* control = _node->GetComponent<Control>(); control && control->IsActiveAndEnabled())
            if (_accepts(*control))
                return control;
    return nullptr;
}

void BeginDragIfDue()
{
    const Vec2 movement = pointer.position - pointer.pressPosition;
    // Measured from the press, so slow movement adds up. At a threshold of 10, a movement of (6,
    // 8) has length 10 and is enough.
    if (movement.Length() < static_cast<float>(dragThreshold))
        return;
    pointer.dragged = FindControl(pointer.hit, [&](const Control& _control) { return _control.TakesDrag(movement); });
    // With no taker the press stays a press, and the next move asks again with its longer or
    // different movement.
    if (!pointer.dragged)
        return;

    // A button inside a list lets go once the list starts to move.
    if (pointer.pressed && pointer.pressed.Get() != pointer.dragged.Get())
        Guarded([] { std::exchange(pointer.pressed, nullptr)->OnRelease(); });
    // Checked again because the release above may have run code that ended the press. The drag
    // begins at the press position, so the distance up to the threshold is not lost.
    if (pointer.dragged)
        Guarded([] { pointer.dragged->OnBeginDrag(pointer.pressPosition); });
}

} // namespace

void Input::Press(Vec2 _point)
{
    // A desktop lets a window be clicked without giving it the keyboard, and may never give it after a restore. The
    // player who touches the game is at it all the same, and what waits for them to come back must not wait on.
    if (!Scene::HasFocus())
        Scene::SetFocus(true);
    // A press that was never released is ended first, so its control still gets OnRelease.
    if (pointer.isDown)
        Release(pointer.position);

    Node* hit = HitTest(_point);
    pointer = {.position = _point, .pressPosition = _point, .isDown = true, .hit = hit, .pressed = FindTapTarget(hit)};
    // Pressing the focused field keeps its focus; a press elsewhere takes it away before any press
    // handler runs.
    if (focusedField && focusedField.Get() != pointer.pressed.Get())
        SetFocusedField(nullptr);

    Pressed().Raise(_point);
    if (pointer.pressed)
        Guarded([&] { pointer.pressed->OnPress(_point); });
}

void Input::Move(Vec2 _point)
{
    pointer.position = _point;
    if (!pointer.isDown)
        return;
    if (!pointer.dragged)
        BeginDragIfDue();
    if (pointer.dragged)
        Guarded([&] { pointer.dragged->OnDrag(_point); });
}

void Input::Release(Vec2 _point)
{
    // The last stretch may still start a drag, which then rules out a tap.
    Move(_point);
    // The state is cleared before the handlers run, so IsPressed is already false in them and a
    // new press is not overwritten.
    const Pointer ended = std::exchange(pointer, {.position = _point});
    if (!ended.isDown)
        return;

    // Looked up before OnRelease, which may change what lies under the point.
    const bool isTap = !ended.dragged && FindTapTarget(HitTest(_point)) == ended.pressed.Get();
    // A control that lost its press to a drag is no longer held here, so it is not released twice.
    if (ended.pressed)
        Guarded([&] { ended.pressed->OnRelease(); });
    // Both targets may be null and count as equal, and the release may have disabled the control,
    // hence the further checks.
    if (isTap && ended.pressed && ended.pressed->IsActiveAndEnabled())
        Guarded([&] { ended.pressed->OnTap(); });
    if (ended.dragged)
        Guarded([&] { ended.dragged->OnEndDrag(); });
}

void Input::Wheel(Vec2 _point, float _notches)
{
    // OnWheel itself is the test: controls are asked from the node upwards until one returns true.
    Guarded([&] { FindControl(HitTest(_point), [&](Control& _control) { return _control.OnWheel(_notches); }); });
}

void Input::Key(eKey _key)
{
    if (focusedField)
        Guarded([&] { focusedField->OnKey(_key); });
    else
        KeyPressed().Raise(_key);
}

void Input::Text(std::string_view _text)
{
    if (focusedField)
        Guarded([&] { focusedField->OnText(_text); });
}

void Input::Composition(std::string_view _text)
{
    if (focusedField)
        Guarded([&] { focusedField->OnComposition(_text); });
}

int Input::DragThreshold()
{
    return dragThreshold;
}

void Input::SetDragThreshold(int _pixels)
{
    dragThreshold = _pixels;
}

bool Input::IsPressed()
{
    return pointer.isDown;
}

Vec2 Input::PointerPosition()
{
    return pointer.position;
}

Event<Vec2>& Input::Pressed()
{
    // Created on first use, so it is ready even for code that subscribes during static
    // initialization.
    static Event<Vec2> event;
    return event;
}

Event<eKey>& Input::KeyPressed()
{
    static Event<eKey> event;
    return event;
}

InputField* Input::FocusedField()
{
    return focusedField;
}

void Input::SetFocusedField(InputField* _field)
{
    // The new field is set before the old one is told, so OnFocusLost already sees the new focus.
    const Ref<InputField> previous = std::exchange(focusedField, _field);
    if (previous && previous.Get() != _field)
        Guarded([&] { previous->OnFocusLost(); });
}

} // namespace Kel
