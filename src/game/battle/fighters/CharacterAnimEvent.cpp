#include "game/battle/fighters/CharacterAnimEvent.h"

#include "engine/animation/Rig.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "game/battle/effects/EffectMgr.h"

namespace Kel {

KEL_COMPONENT(CharacterAnimEvent)
KEL_COMPONENT(PlayerAnimEvent)

void CharacterAnimEvent::OnLoad(const Element&)
{
    m_Figure->GetAnimator().Fired.Add({this, &CharacterAnimEvent::Dispatch});
}

void CharacterAnimEvent::Dispatch(std::string_view _name, std::string_view _argument)
{
    if (_name == "Attack")
        Attack();
    else if (_name == "ApplyDmgPercentage")
        ApplyDmgPercentage(ParseInt(_argument));
    else if (_name == "AnimFinish")
        AnimFinish();
    else if (_name == "AnimEvent")
        AnimEvent(_argument);
    else if (_name == "ReadyToPlayEffectObj")
        ReadyToPlayEffectObj(_argument);
    else if (_name == "PlayEffectObj" || _name == "PlayParticleEffect")
        PlayEffectObj(_argument);
    else
        throw std::invalid_argument(Format("The rig {0} has the unknown event {1}", m_Figure->GetRig()->name, _name));
}

void CharacterAnimEvent::PlayEffectObj(std::string_view _template)
{
    const bool isMirrored = m_Figure->GetRig()->scale.x * GetNode().GetWorldScale().x < 0;
    if (EffectMgr::Instance)
        EffectMgr::Instance->Play({std::string(_template), EffectColor, isMirrored ? -1 : 1},
                                  GetNode().GetWorldPosition(), &GetNode());
}

void PlayerAnimEvent::Dispatch(std::string_view _name, std::string_view _argument)
{
    if (_name == "ApplySkillDmg")
        ApplySkillDmg();
    else if (_name == "ReadyToDash")
        ReadyToDash();
    else
        CharacterAnimEvent::Dispatch(_name, _argument);
}

} // namespace Kel
