#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/SpriteRenderer.h"

namespace Kel {

/// Follows whether any camera sees the sprite on its node.
class VisibleChecker : public Component {
public:
    bool IsVisible = false;

private:
    void OnEndOfFrame() override { IsVisible = IsSeen(); }
    void OnDisable() override { IsVisible = false; }
    bool IsSeen() const;

    Child<SpriteRenderer> m_renderer{this, "."};
};

} // namespace Kel
