#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Element.h"
#include "engine/draw/Sprite.h"

namespace Kel {

/// A cut-out figure: the parts of one piece of art, jointed, with the clips that move them. Shared by all who show it.
struct Rig {
    struct Bone {
        std::string name;
        /// An earlier bone; -1 for the root, which is bone 0.
        int parent = -1;
        Vec2 pivot;
        Sprite sprite;
        /// From the sprite's space to the figure's: the identity for the art's own parts, a place for what is held.
        Matrix attachment;
    };

    std::string name;
    std::vector<Bone> bones;
    /// The bones from back to front.
    std::vector<int> drawOrder;
    ClipSet clips;
    /// For each clip and each of its tracks the bone that it moves, or -1.
    std::vector<std::vector<int>> trackBones;
    /// From the art's pixels to the figure's; a negative x turns it round.
    Vec2 scale{1, 1};
    /// The hit box, standing on the origin, in the figure's pixels.
    Vec2 boxSize;
    /// What the rig holds besides bones and clips, for the game to read: those of the last of the lineage that has any.
    std::vector<Element> extras;

    /// The elements are the <rig> and, before it, those that it is based on.
    static Rig Read(const std::vector<const Element*>& _lineage);
    /// -1 when there is none.
    int FindBone(std::string_view _name) const;
};

} // namespace Kel
