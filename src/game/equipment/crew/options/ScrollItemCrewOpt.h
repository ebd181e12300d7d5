#pragma once

#include "engine/ui/Text.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One option slot, with the lock that keeps its option through rerolls.
class ScrollItemCrewOpt : public UIScrollItem {
public:
    /// The callback runs when the lock has changed.
    void Set(int _slot, Action _onClick);
    /// _reset shows that the option has just been rolled.
    void Refresh(bool _reset);

private:
    void OnLoad(const Element& _element) override;
    void Click();

    Child<Node> m_closed{this, "Closed"};
    Child<Node> m_opened{this, "Opened"};
    Child<Node> m_buttonLock{this, "Lock"};
    Child<Node> m_unlockedMark{this, "Unlocked"};
    Child<Node> m_lockedMark{this, "Locked"};
    Child<Node> m_MultiplyObj{this, "Raised"};
    Child<Text> m_TextDesc{this, "Bonus"};
    Child<AnimParticle> m_AnimParticle{this, "Effect"};
    Action m_onClick;
};

} // namespace Kel
