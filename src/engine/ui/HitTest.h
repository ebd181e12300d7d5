#pragma once

#include "engine/scene/Node.h"

namespace Kel {

class Control;

/// The topmost touchable node of the interface at a screen point, or null. A small control also catches the near
/// misses that would reach no other control.
Node* HitTest(Vec2 _point);

/// The control that a press on the node goes to, or null.
Control* FindTapTarget(Node* _node);

/// The node's rectangle in screen pixels, cut to the clipping nodes above it and to the screen.
Rect GetVisibleScreenRect(const Node& _node);

} // namespace Kel
