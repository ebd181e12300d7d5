#pragma once

#include "game/character/classes/PlayerClassCard.h"
#include "game/ui/animation/AnimParticle.h"

namespace Kel {

/// Merges copies of a class into the next one.
class PlayerClassDetailMergePanel : public OBJ {
public:
    Action OnMerge;

    /// With _reset, as many merges are chosen as the copies allow.
    void Refresh(int _id, bool _reset);
    void ClickAdd(int _dir);
    void ClickMerge();

private:
    void OnLoad(const Element& _element) override;

    Child<PlayerClassCard> m_PlayerClassCard{this, "Source/Card"};
    Child<Text> m_TextName{this, "Source/Name"};
    Child<Text> m_TextCount{this, "Source/Copies"};
    Child<Node> m_GroupNext{this, "Outcome"};
    Child<PlayerClassCard> m_PlayerClassCardNext{this, "Result/Card"};
    Child<Text> m_TextNameNext{this, "Result/Name"};
    Child<Text> m_TextCountNext{this, "Result/Copies"};
    Child<Text> m_TextMergeCount{this, "MergeCount"};
    Child<AnimParticle> m_AnimParticleMerge{this, "Result/Sparks"};
    int64_t m_mergeCount = 0;
};

} // namespace Kel
