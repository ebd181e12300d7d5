#pragma once

#include "engine/animation/Animator.h"
#include "game/character/classes/PlayerClassCard.h"
#include "game/data/Kinds.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/animation/AnimStateEvent.h"

namespace Kel {

/// One card of the class summon's reveal. Its animator has a trigger "grade_N" for each grade.
class GachaPlayerClassItem : public OBJ {
public:
    void Set(int _id) { m_PlayerClassCard->Set(_id, 0); }
    /// Ends when the next card may follow: at once, or for legendary and better when its clip has finished.
    Sequence ShowEnter();
    /// The clip has finished, and the card has been seen for as long as its grade deserves.
    bool IsAnimFinish() const { return m_isAnimFinish && Clock::RealTime() >= m_exitShowTime; }

private:
    void OnLoad(const Element& _element) override;
    void OnAnimEvent(std::string_view _name);
    eRank GetGrade() const;

    Child<PlayerClassCard> m_PlayerClassCard{this, "Card"};
    Child<Animator> m_animator{this, "."};
    Child<AnimStateEvent> m_events{this, "."};
    Child<Node> m_halo{this, "Halo"};
    Child<AnimParticle> m_burst{this, "Burst"};
    bool m_isAnimFinish = false;
    double m_exitShowTime = 0;
};

} // namespace Kel
