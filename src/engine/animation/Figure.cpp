/*
 * Draws a rig posed by its animator's current clip. SetRig picks the rig, copies its sprites and
 * hands its clips to the animator; Draw samples a pose per bone, blends it with the clip before,
 * chains the bones into matrices and adds the sprites. Sprites, poses and places are indexed like
 * the rig's bones, and setting a rig also creates the animator, which Draw counts on.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Effect.h"
#include "engine/animation/FigureLibrary.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Canvas.h"
#include "engine/time/Clock.h"

namespace Kel {

KEL_ELEMENT("figure", Figure)

void Figure::OnLoad(const Element& _element)
{
    SetRig(_element.GetString("rig"));
    // SetClips instead of Play, because it also makes this the clip that the animator returns to
    // after being hidden.
    if (_element.Has("play"))
        GetAnimator().SetClips(GetAnimator().GetClips(), _element.Require("play"));
}

Animator& Figure::GetAnimator()
{
    if (!m_animator)
        m_animator = &GetNode().AddComponent<Animator>();
    return *m_animator;
}

void Figure::SetRig(std::string_view _name)
{
    m_rig = _name.empty() ? nullptr : &FigureLibrary::GetRig(_name);
    m_sprites.clear();
    // Their bone indices belong to the old rig.
    m_partEffects.clear();
    if (!m_rig)
        return;
    for (const Rig::Bone& bone : m_rig->bones)
        m_sprites.push_back(bone.sprite);
    GetAnimator().SetClips(m_rig->clips, "idle");
}

int Figure::RequireBone(std::string_view _bone) const
{
    const int bone = m_rig ? m_rig->FindBone(_bone) : -1;
    if (bone < 0)
        throw std::out_of_range(GetNode().GetPath() + " has no bone " + std::string(_bone));
    return bone;
}

void Figure::SetPart(std::string_view _bone, Sprite _sprite)
{
    m_sprites[RequireBone(_bone)] = std::move(_sprite);
}

void Figure::SetPartEffect(std::string_view _bone, std::string_view _effect, Color _color)
{
    const int bone = RequireBone(_bone);
    std::erase_if(m_partEffects, [&](const PartEffect& _part) { return _part.bone == bone; });
    if (!_effect.empty())
        m_partEffects.push_back({bone, &FigureLibrary::GetEffect(_effect), _color, Clock::Time()});
}

const Effect* Figure::GetPartEffect(std::string_view _bone) const
{
    const int bone = RequireBone(_bone);
    const auto part = std::ranges::find(m_partEffects, bone, &PartEffect::bone);
    return part != m_partEffects.end() ? part->effect : nullptr;
}

Vec2 Figure::GetBoxSize() const
{
    return m_rig ? m_rig->boxSize * Canvas::UnitsPerPixel(GetNode()) : Vec2{};
}

std::vector<Pose> Figure::Sample(Animator::Moment _moment) const
{
    std::vector<Pose> poses(m_rig->bones.size());
    if (!_moment.clip)
        return poses;
    // The clip has to lie in this rig's own clips, as its index is its distance from the first.
    // trackBones runs parallel to them, and its lists to the clips' tracks; a negative entry is a
    // track without a bone.
    const std::vector<int>& bones = m_rig->trackBones[_moment.clip - m_rig->clips.data()];
    for (size_t track = 0; track < bones.size(); ++track)
        if (bones[track] >= 0)
            poses[bones[track]][_moment.clip->tracks[track].channel] =
                _moment.clip->tracks[track].curve.At(_moment.share);
    return poses;
}

void Figure::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint)
{
    if (!m_rig)
        return;
    std::vector<Pose> poses = Sample(m_animator->Now());
    // Shown is blended as well: going from 0 to 1, a weight of 0.75 gives 0.25, so the bone
    // appears halfway through the fade, at 0.5.
    if (const float weight = m_animator->WeightOfBefore(); weight > 0) {
        const std::vector<Pose> before = Sample(m_animator->Before());
        for (size_t bone = 0; bone < poses.size(); ++bone)
            for (size_t channel = 0; channel < poses[bone].values.size(); ++channel)
                poses[bone].values[channel] = Lerp(poses[bone].values[channel], before[bone].values[channel], weight);
    }

    // Each bone turns and scales about its pivot; its opacity reaches the bones below it.
    const Matrix figure = _toScreen * Matrix::Place({}, 0, m_rig->scale * Canvas::UnitsPerPixel(GetNode()));
    std::vector<Matrix> places;
    for (const Rig::Bone& bone : m_rig->bones) {
        // The size of places is the index of this bone. Parents have to come before their
        // children, which build on the parent's finished matrix and opacity.
        Pose& pose = poses[places.size()];
        pose[eChannel::alpha] *=
            (pose[eChannel::shown] >= 0.5f) * (bone.parent < 0 ? 1 : poses[bone.parent][eChannel::alpha]);
        // Read from the right: the pivot goes to the origin, the bone scales and turns there, then
        // moves back with its offset.
        places.push_back((bone.parent < 0 ? figure : places[bone.parent]) *
                         Matrix::Place(bone.pivot + pose.Offset(), pose[eChannel::rotation], pose.Scale()) *
                         Matrix{.origin = -bone.pivot});
    }

    for (const int bone : m_rig->drawOrder) {
        const float alpha = poses[bone][eChannel::alpha];
        if (!m_sprites[bone] || alpha <= 0)
            continue;
        const Matrix place = places[bone] * m_rig->bones[bone].attachment;
        const Paint paint{_paint.color * Color{}.WithAlpha(alpha), _paint.material};
        _list.AddSprite(m_sprites[bone], place, paint);
        // Drawn right after the sprite, so bones later in the order still cover it. The seed stays
        // the same between frames and differs between bones.
        for (const PartEffect& part : m_partEffects)
            if (part.bone == bone)
                part.effect->Draw(_list, place * Matrix::Place(m_sprites[bone].Bounds().Center(), 0, {1, 1}), paint,
                                  part.color, static_cast<float>(Clock::Time() - part.startTime), bone + 1);
    }
}

} // namespace Kel
