#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Graphic.h"

namespace Kel {

struct Effect;
struct Rig;

/// Shows a rig with its feet on the node, in the world or in the interface. Its pose is computed only when it is drawn.
///
///     <figure rig="hero_101" play="move"/>
class Figure : public Graphic {
public:
    /// Starts the rig's clip "idle". The empty name shows nothing.
    void SetRig(std::string_view _name);
    /// Null while there is none.
    const Rig* GetRig() const { return m_rig; }
    Animator& GetAnimator();

    /// Shows another sprite on a bone, such as the weapon in a hand, until the rig changes.
    void SetPart(std::string_view _bone, Sprite _sprite);
    /// Plays an effect about the middle of a bone's sprite, in front of it and moving with it, until the rig changes.
    /// The empty name plays none. The effect's colour tints the emitters that have none of their own.
    void SetPartEffect(std::string_view _bone, std::string_view _effect, Color _color);
    /// Null while the bone plays none.
    const Effect* GetPartEffect(std::string_view _bone) const;
    /// The rig's hit box in the node's units.
    Vec2 GetBoxSize() const;

    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override;

protected:
    void OnLoad(const Element& _element) override;

private:
    struct PartEffect {
        int bone = 0;
        const Effect* effect = nullptr;
        Color color;
        double startTime = 0;
    };

    std::vector<Pose> Sample(Animator::Moment _moment) const;
    int RequireBone(std::string_view _bone) const;

    const Rig* m_rig = nullptr;
    Ref<Animator> m_animator;
    std::vector<Sprite> m_sprites;
    std::vector<PartEffect> m_partEffects;
};

} // namespace Kel
