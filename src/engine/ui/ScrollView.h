#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Control.h"

namespace Kel {

/// Moves its child "Content" behind its own rectangle, by drag, inertia and wheel, and springs back from the ends.
/// Vertical content hangs from the top edge and scrolls to positive positions; horizontal content starts at the left
/// edge and scrolls to negative ones. A disabled view neither moves nor corrects its content.
class ScrollView : public Control {
public:
    /// Raised whenever the view has moved the content.
    Event<> Scrolled;

    Node& GetContent() const { return *m_content; }
    bool IsVertical() const { return m_axis == 1; }

    /// Along the view's axis.
    float GetContentPosition() const { return m_content->GetPosition()[m_axis]; }
    void SetContentPosition(float _position);
    /// The position at which the end of the content shows; 0 when it all fits.
    float GetEndPosition() const;
    /// Moves as little as it takes for a descendant to be wholly in view.
    void Reveal(const Node& _node);

    /// Pixels a second, with the sign of the content's movement.
    float GetVelocity() const { return m_velocity; }
    void StopMovement() { m_velocity = 0; }

    bool TakesTaps() const override { return false; }
    bool TakesDrag(Vec2 _movement) const override;
    void OnBeginDrag(Vec2 _point) override;
    void OnDrag(Vec2 _point) override;
    void OnEndDrag() override;
    bool OnWheel(float _notches) override;

protected:
    void OnLoad(const Element& _element) override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    float ClampToEnds(float _position) const;
    void MoveTo(float _position);

    Child<Node> m_content{this, "Content"};
    int m_axis = 1;
    float m_velocity = 0;
    bool m_isDragging = false;
    /// The content's position less the pointer's, when the drag began.
    float m_grabOffset = 0;
    float m_lastPosition = 0;
};

} // namespace Kel
