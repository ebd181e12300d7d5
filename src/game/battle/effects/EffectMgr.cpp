/*
 * Play gives a pooled particle its effect, colour and mirroring, and ties it to an owner only if
 * the effect is local. As particles are reused, m_passiveEffects may list only those whose latest
 * play was a passive one; Play, Clear and StopPassiveSkillEffects keep it that way.
 */
#include "game/battle/effects/EffectMgr.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/records/Format.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/core/Global.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(EffectMgr)

namespace {

/// Each of a weapon's active skills has a hit of its own.
constexpr int ACTIVE_SKILL_CNT = 6;

} // namespace

AnimParticle& EffectMgr::Play(const EffectObj& _effect, Vec2 _position, Node* _owner)
{
    AnimParticle& particle = m_pool.Get();
    // The pool can hand back a particle still listed from a passive effect; left in the list, it
    // would have its new effect cut off by StopPassiveSkillEffects.
    std::erase_if(m_passiveEffects, [&](const Ref<AnimParticle>& _passive) { return _passive.Get() == &particle; });
    particle.GetParticles().SetEffect(_effect.name);
    particle.GetParticles().SetColor(_effect.color);
    particle.GetNode().SetScale({static_cast<float>(_effect.dir), 1});
    particle.Play(_position);
    if (_owner && FigureLibrary::GetEffect(_effect.name).isLocal)
        particle.Follow(*_owner);
    return particle;
}

void EffectMgr::Clear()
{
    m_pool.HideAll();
    m_passiveEffects.clear();
}

void EffectMgr::PlayWeaponChangeEffect(eEquipType _weapon)
{
    Play({"weapon_change", Global::GetEquipSelectColor(_weapon)}, PlayerObj::Instance->GetPosition());
}

void EffectMgr::PlayPassiveSkillEffect(std::string_view _name)
{
    if (const std::string name = Format(_name, User::GetWeaponType(true)); FigureLibrary::HasEffect(name))
        m_passiveEffects.emplace_back(&Play({name}, PlayerObj::Instance->GetPosition()));
}

void EffectMgr::StopPassiveSkillEffects()
{
    // The list is emptied before the loop, so nothing that Stop sets off can change what is being
    // walked through.
    for (AnimParticle* particle : std::exchange(m_passiveEffects, {}))
        if (particle)
            particle->Stop();
}

EffectObj EffectMgr::GetHit(eEquipType _weaponType, int _slot, int _dir)
{
    const eEquipType weapon =
        _weaponType >= eEquipType::claw && _weaponType <= eEquipType::gun ? _weaponType : eEquipType::scythe;
    // Slots 1 to 6 name a skill's own hit, so slot 3 ends in "_skill_3"; 0 or 7 gives the weapon's
    // plain hit.
    const bool isSkill = _slot >= 1 && _slot <= ACTIVE_SKILL_CNT;
    return {isSkill ? Format("hit_{0}_skill_{1}", weapon, _slot) : Format("hit_{0}", weapon),
            Global::GetEquipSelectColor(weapon), _dir};
}

} // namespace Kel
