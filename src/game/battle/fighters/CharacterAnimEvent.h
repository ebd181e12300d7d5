#pragma once

#include "engine/animation/Figure.h"
#include "game/core/OBJ.h"
#include "game/ui/animation/AnimParticle.h"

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
    virtual void PlayEffectObj(std::string_view _template);

protected:
    void OnLoad(const Element& _element) override;
    /// The effects that this figure started stop with it, those that stay where they started too.
    void OnDisable() override;
    virtual void Dispatch(std::string_view _name, std::string_view _argument);
    /// Facing as the figure does. With no owner it stays where it started.
    void PlayAt(std::string_view _template, Vec2 _position, Node* _owner);

    Child<Figure> m_Figure{this, "."};

private:
    /// One play of a shared effect: the effect is this figure's while it plays that play.
    struct Played {
        Ref<AnimParticle> particle;
        int play = 0;

        bool IsPlaying() const { return particle && particle->IsPlaying() && particle->GetPlayCount() == play; }
    };

    std::vector<Played> m_played;
};

/// The hero's, with the events of its skills and the special forms of its slashes. A figure lists its special slashes
/// in its rig, each <special-slash base="…" special="…"> with type="multi" and a delay for one that follows the plain
/// slash rather than taking its place; its clips switch them on and off with the event IsSpecialSlash=1 or 0.
class PlayerAnimEvent : public CharacterAnimEvent {
public:
    enum class eSpecialSlashType : uint8_t { single, multi };

    struct SpecialSlash {
        std::string baseTemplate;
        eSpecialSlashType specialSlashType = eSpecialSlashType::single;
        /// Seconds of game time after the plain slash, for a multi one.
        float specialObjDelay = 0;
        std::string specialTemplate;
    };

    /// The figure's own; the first also follows every hit while the fourth skill runs.
    std::vector<SpecialSlash> SpecialSlashList;
    bool IsSpecialSlash = false;
    Callback<void(int)> OnSkillDmg;
    Action OnDash;

    /// Takes the special slashes of the figure just built, and starts plain.
    void Build();
    /// Plain slashes, and none that is still to follow.
    void ResetSpecialSlash();

    /// Every skill hit is a full one.
    void ApplySkillDmg() { OnSkillDmg(100); }
    void ReadyToDash() { OnDash(); }
    /// While the slashes are special, one without a special form shows nothing.
    void PlaySlashEffectObj(std::string_view _template);
    /// A slash that has a special form takes it while the slashes are special.
    void PlayEffectObj(std::string_view _template) override;
    /// Empties _data when the figure has none for the template.
    bool GetSpecialSlash(std::string_view _template, SpecialSlash& _data) const;
    void PlaySpecialSlashEffectObj(const SpecialSlash& _data);
    /// The first special slash, at a point of the world. Nothing for a figure without one.
    void PlaySpecialSlashEffectObj(float _x, float _y);

private:
    void Dispatch(std::string_view _name, std::string_view _argument) override;
    Sequence PlayLater(std::string _template, float _delay);
};

} // namespace Kel
