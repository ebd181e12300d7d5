#pragma once

#include "engine/ui/Text.h"
#include "game/character/promotion/RankIcon.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// The bonus of one rank. A tap locks or unlocks it.
class ScrollItemPlayerPromotionOpt : public UIScrollItem {
public:
    int Slot = 0;

    /// The callback runs when the lock has changed.
    void Set(int _slot, int _id, Action _onClick);
    /// With _reset, a bonus that is not locked sparkles.
    void Refresh(bool _reset);
    void Click();

private:
    void OnLoad(const Element& _element) override;

    Child<RankIcon> m_RankIcon{this, "Badge"};
    Child<Text> m_UnlockCondition{this, "Condition"};
    Child<Text> m_TextValue{this, "Value"};
    /// Not yet earned, and earned.
    Children<Node> m_groupStatus{this, "Status"};
    /// Unlocked, and locked.
    Children<Node> m_LockStatus{this, "Lock"};
    Child<AnimParticle> m_AnimParticle{this, "Sparks"};
    Action m_onClick;
};

} // namespace Kel
