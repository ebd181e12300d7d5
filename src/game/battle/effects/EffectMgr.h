#pragma once

#include "game/battle/Pool.h"
#include "game/data/Kinds.h"
#include "game/ui/animation/AnimParticle.h"

namespace Kel {

/// An effect of content/figures that has been chosen but not yet played.
struct EffectObj {
    std::string name;
    Color color;
    /// -1 mirrors it.
    int dir = 1;
};

/// Plays the battlefield's effects from one pool. They stay where they were started, but for those in local space
/// that are played for a node: these go with it, and end with it.
class EffectMgr : public OBJ {
public:
    static inline Ref<EffectMgr> Instance;

    AnimParticle& Play(const EffectObj& _effect, Vec2 _position, Node* _owner = nullptr);
    void Clear();

    void PlayWeaponChangeEffect(eEquipType _weapon);
    /// "{0}" in the name is the weapon in hand. A name without an effect plays nothing.
    void PlayPassiveSkillEffect(std::string_view _name);
    /// The weapon's own effects end with it; the rest of the battlefield plays on.
    void StopPassiveSkillEffects();
    void PlayDeadMonster(Vec2 _position) { Play({"death"}, _position); }

    /// A monster's hit, the extra one on a stone, and the hero's with a weapon's attack (0) or one of its six skills.
    /// A weapon beyond the five has the scythe's.
    static EffectObj GetBase(int _dir) { return {"hit_base", {}, _dir}; }
    static EffectObj GetStone() { return {"hit_stone"}; }
    static EffectObj GetHit(eEquipType _weaponType, int _slot, int _dir);

private:
    void OnLoad(const Element&) override { Instance = this; }

    Pool<AnimParticle> m_pool{this, "Template"};
    /// Those of the pool that last played a passive skill's effect.
    std::vector<Ref<AnimParticle>> m_passiveEffects;
};

} // namespace Kel
