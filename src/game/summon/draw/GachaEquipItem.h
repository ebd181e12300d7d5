#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"
#include "game/equipment/gear/EquipCard.h"

namespace Kel {

/// One card of a summon, with its entry, its rise in a boost and its multiplier: the piece <gacha-card>.
class GachaEquipItem : public OBJ {
public:
    /// What it was set to; an upgrade changes only the picture.
    int ID = 0;
    bool IsUpgradeProcessing = false;

    void Set(int _id);
    /// Ends at once for a card below legendary, so that only the great ones hold the reveal up.
    Sequence ShowEnter(float _spd);
    /// The entry has ended, and the card has had the time that its grade deserves.
    bool IsAnimFinish() const;
    void ShowUpgrade(std::vector<int> _ids, float _spd);
    Sequence ShowMultiply(int _a);

    using Cards = std::vector<Ref<GachaEquipItem>>;
    static Sequence ProcessWaitForAll(Cards _cards);

private:
    void OnLoad(const Element& _element) override;
    void Play(std::string_view _clip, float _spd);
    void ShowGrade(int _rank);
    Sequence ProcessShowUpgrade(std::vector<int> _ids, float _spd);

    Child<EquipCard> m_EquipCard{this, "Equip"};
    Child<Animator> m_Animator{this, "."};
    Child<Particles> m_Burst{this, "Burst"};
    Child<Particles> m_Aura{this, "Aura"};
    Child<Text> m_TextMultiply{this, "Multiply"};
    bool m_isAnimFinish = false;
    double m_exitShowTime = 0;
};

} // namespace Kel
