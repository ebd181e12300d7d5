#pragma once

#include "engine/core/Random.h"
#include "game/battle/fighters/CharacterObj.h"
#include "game/battle/fighters/EnemyObj.h"

namespace Kel {

/// A familiar in battle. Every few seconds it casts its type's special move; nothing can hurt it.
class CrewObj : public CharacterObj {
public:
    int ID = 0;
    int SkillID = 0;

    /// Id 0 empties the stand. A new member idles until the next battle starts.
    void Set(int _id);
    // Both do nothing on an empty stand.
    void ReadyToBattle();
    void SetIdle();

private:
    void OnLoad(const Element& _element) override;
    Sequence ProcessSpecialMove();
    /// Picks the targets of all the hits of this cast.
    void OnReadyToPlaySkillEffect(std::string_view _effect);
    void OnAnimAttack(int _percentage);

    /// Where the layout put this stand beside the hero; the stand goes back there whenever it is filled again.
    Vec2 m_standPos;
    std::vector<Ref<EnemyObj>> m_EnemyObjTargets;
    bool m_isAnimFinish = false;
    RandomStream m_phase;
};

} // namespace Kel
