#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Child.h"

namespace Kel {

class Control;

/// A hand that points with its fingertip at the middle of its target: the piece <guide-hand>, which points at its
/// parent unless it is given another target.
class GuideHand : public Component {
public:
    Node* GetTarget() const { return m_target ? m_target.Get() : GetNode().GetParent(); }
    void SetTarget(Node* _target) { m_target = _target; }

    /// The controls drawn with the target, other than the target and what holds it, of which the shown hand hides the
    /// middle or a third at some moment of its motion.
    std::vector<Control*> FindCoveredControls() const;
    /// Turns and mirrors the hand to whichever side hides the least of them, the first of equals.
    void TurnAway();

private:
    /// A control beside the target, with the points of it that a player sees and touches, each with its weight.
    struct Neighbour {
        Control* control;
        std::vector<std::pair<Vec2, int>> points;
    };

    std::vector<Neighbour> FindNeighbours() const;
    /// The weight of its points that the hand hides at some moment of that motion.
    int CountHidden(const Neighbour& _neighbour, const std::vector<Matrix>& _motion) const;
    /// The hand's place on the screen at moments all through its motion: maps from screen pixels to its space.
    std::vector<Matrix> FindMotion() const;
    bool Hides(const std::vector<Matrix>& _motion, Vec2 _point) const;

    Ref<Node> m_target;
    Child<Node> m_hand{this, "Hand"};
};

} // namespace Kel
