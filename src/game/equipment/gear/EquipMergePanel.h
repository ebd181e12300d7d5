#pragma once

#include "game/core/OBJ.h"
#include "game/equipment/gear/EquipCard.h"
#include "game/ui/animation/AnimParticle.h"

namespace Kel {

/// Merges a chosen number of times into the next item of the chain, or into runes at its end.
class EquipMergePanel : public OBJ {
public:
    /// Gets the merged id and the one after it.
    Callback<void(int, int)> OnMerge;

    /// With _reset the count becomes the largest that the copies allow.
    void Refresh(int _id, bool _reset);

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void RefreshResult(int _id);
    void ClickAdd(int _direction);
    void ClickMerge();

    Child<EquipCard> m_EquipCard{this, "Card"};
    Child<Text> m_TextNameCurr{this, "ItemName"};
    Child<Text> m_TextCountCurr{this, "ItemCount"};
    Child<EquipCard> m_EquipCardNext{this, "NextCard"};
    Child<Text> m_TextNameNext{this, "NextName"};
    Child<Text> m_TextCountNext{this, "NextCount"};
    Child<Node> m_rune{this, "Rune"};
    Child<Node> m_RuneDescInfo{this, "RuneInfo"};
    Child<Text> m_TextMergeCount{this, "Count"};
    Child<AnimParticle> m_AnimParticleMerge{this, "Effect"};
    int64_t m_mergeCount = 0;
};

} // namespace Kel
