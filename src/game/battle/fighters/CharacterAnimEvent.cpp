/*
 * Routes the named events of a figure's clips to methods. The animator calls the virtual Dispatch,
 * so the hero's version sees an event first and passes on what it does not know to the base, which
 * throws on an unknown name. Effects go through PlayAt to the shared EffectMgr, and each play is
 * recorded so that OnDisable can stop it. For the hero, IsSpecialSlash chooses between plain and
 * special slashes; Build reads the special ones from the current rig, so the figure must be built
 * first.
 */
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
    else if (_name == "PlayEffectObj")
        PlayEffectObj(_argument);
    else if (_name == "PlayParticleEffect")
        CharacterAnimEvent::PlayEffectObj(_argument);
    else
        throw std::invalid_argument(Format("The rig {0} has the unknown event {1}", m_Figure->GetRig()->name, _name));
}

// The event PlayParticleEffect names this version explicitly, so for the hero it skips the
// override and shows the plain effect even while the slashes are special.
void CharacterAnimEvent::PlayEffectObj(std::string_view _template)
{
    PlayAt(_template, GetNode().GetWorldPosition(), &GetNode());
}

void CharacterAnimEvent::OnDisable()
{
    // A particle recorded at play count 4 that has since reached 5 is showing another play and is
    // left alone.
    for (const Played& played : std::exchange(m_played, {}))
        if (played.IsPlaying())
            played.particle->Stop();
}

void CharacterAnimEvent::PlayAt(std::string_view _template, Vec2 _position, Node* _owner)
{
    if (!EffectMgr::Instance)
        return;
    // The product is negative when just one of the two scales is flipped; a flipped rig on a
    // flipped node faces forward again.
    const bool isMirrored = m_Figure->GetRig()->scale.x * GetNode().GetWorldScale().x < 0;
    AnimParticle& particle =
        EffectMgr::Instance->Play({std::string(_template), EffectColor, isMirrored ? -1 : 1}, _position, _owner);
    // Finished plays are dropped at every new one, which keeps the list as short as the number of
    // effects still running.
    std::erase_if(m_played, [](const Played& _played) { return !_played.IsPlaying(); });
    m_played.push_back({&particle, particle.GetPlayCount()});
}

void PlayerAnimEvent::Build()
{
    SpecialSlashList.clear();
    for (const Element& element : m_Figure->GetRig()->extras) {
        if (element.tag != "special-slash")
            element.Fail("expected <special-slash>");
        // The choices stand in the order of eSpecialSlashType, because the result is cast straight
        // to it.
        SpecialSlashList.push_back({element.Require("base"),
                                    static_cast<eSpecialSlashType>(element.GetChoice("type", {"single", "multi"})),
                                    element.GetFloat("delay"), element.Require("special")});
        element.CheckAllRead();
    }
    ResetSpecialSlash();
}

void PlayerAnimEvent::ResetSpecialSlash()
{
    IsSpecialSlash = false;
    StopAllSequences();
}

void PlayerAnimEvent::PlaySlashEffectObj(std::string_view _template)
{
    SpecialSlash data;
    if (!IsSpecialSlash)
        CharacterAnimEvent::PlayEffectObj(_template);
    else if (GetSpecialSlash(_template, data))
        PlaySpecialSlashEffectObj(data);
}

void PlayerAnimEvent::PlayEffectObj(std::string_view _template)
{
    SpecialSlash data;
    if (_template.empty())
        return;
    if (GetSpecialSlash(_template, data))
        PlaySpecialSlashEffectObj(data);
    else
        CharacterAnimEvent::PlayEffectObj(_template);
}

bool PlayerAnimEvent::GetSpecialSlash(std::string_view _template, SpecialSlash& _data) const
{
    const auto found = std::ranges::find(SpecialSlashList, _template, &SpecialSlash::baseTemplate);
    _data = found == SpecialSlashList.end() ? SpecialSlash{} : *found;
    return found != SpecialSlashList.end();
}

void PlayerAnimEvent::PlaySpecialSlashEffectObj(const SpecialSlash& _data)
{
    // With plain slashes only the base effect plays. With special ones a single slash plays just
    // its special effect, and a multi slash plays the base and then the special one, after the
    // delay if it has one.
    if (!IsSpecialSlash || _data.specialSlashType == eSpecialSlashType::multi)
        CharacterAnimEvent::PlayEffectObj(_data.baseTemplate);
    if (!IsSpecialSlash)
        return;
    if (_data.specialObjDelay > 0)
        StartSequence(PlayLater(_data.specialTemplate, _data.specialObjDelay));
    else
        CharacterAnimEvent::PlayEffectObj(_data.specialTemplate);
}

void PlayerAnimEvent::PlaySpecialSlashEffectObj(float _x, float _y)
{
    if (!SpecialSlashList.empty())
        PlayAt(SpecialSlashList.front().specialTemplate, {_x, _y}, nullptr);
}

// The template is taken by value because the wait outlasts the call, and Build clears the list it
// came from. An event that switches the slashes back to plain does not cancel the wait;
// ResetSpecialSlash does.
Sequence PlayerAnimEvent::PlayLater(std::string _template, float _delay)
{
    co_await Wait::Seconds(_delay);
    CharacterAnimEvent::PlayEffectObj(_template);
}

void PlayerAnimEvent::Dispatch(std::string_view _name, std::string_view _argument)
{
    if (_name == "ApplySkillDmg")
        ApplySkillDmg();
    else if (_name == "ReadyToDash")
        ReadyToDash();
    else if (_name == "PlaySlashEffectObj")
        PlaySlashEffectObj(_argument);
    else if (_name == "IsSpecialSlash")
        IsSpecialSlash = ParseInt(_argument) != 0;
    else
        CharacterAnimEvent::Dispatch(_name, _argument);
}

} // namespace Kel
