#pragma once

#include "engine/animation/Figure.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Turns the events in the clips of the figure on its node into calls. An event has the name of the method.
class CharacterAnimEvent : public OBJ {
public:
    Callback<void(std::string_view)> OnAnimEvent;
    /// With the share of a full hit, in percent.
    Callback<void(int)> OnAttack;
    Action OnFinish;
    Callback<void(std::string_view)> OnReadyToPlayEffectObj;
    /// For the effects that have no colour of their own.
    Color EffectColor;

    void AnimEvent(std::string_view _evt) { OnAnimEvent(_evt); }
    void Attack() { OnAttack(100); }
    void ApplyDmgPercentage(int _percentage) { OnAttack(_percentage >= 1 && _percentage <= 100 ? _percentage : 100); }
    void AnimFinish() { OnFinish(); }
    void ReadyToPlayEffectObj(std::string_view _template) { OnReadyToPlayEffectObj(_template); }
    /// At the figure's feet, facing as it does; one in local space goes with the figure. Outside a battle nothing is
    /// played.
    void PlayEffectObj(std::string_view _template);

protected:
    void OnLoad(const Element& _element) override;
    virtual void Dispatch(std::string_view _name, std::string_view _argument);

private:
    Child<Figure> m_Figure{this, "."};
};

/// The hero's, with the events of its skills.
class PlayerAnimEvent : public CharacterAnimEvent {
public:
    Callback<void(int)> OnSkillDmg;
    Action OnDash;

    /// Every skill hit is a full one.
    void ApplySkillDmg() { OnSkillDmg(100); }
    void ReadyToDash() { OnDash(); }

private:
    void Dispatch(std::string_view _name, std::string_view _argument) override;
};

} // namespace Kel
