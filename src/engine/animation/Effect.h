#pragma once

#include "engine/animation/Curve.h"
#include "engine/draw/Sprite.h"

namespace Kel {

class DrawList;

/// A particle effect as data. A particle's place is a formula of its age, so an effect costs nothing until it is drawn.
struct Effect {
    struct Emitter {
        Sprite sprite;
        eMaterial material = eMaterial::normal;
        int count = 1;
        /// The particles are born from the delay on, spread over that many seconds.
        float delay = 0;
        float spread = 0;
        /// Born in a box about the position, and that far out along their direction.
        Vec2 position;
        Vec2 area;
        // Each particle draws its own value between the two ends of these.
        Vec2 life, radius, angle, speed, size, rotation, spin;
        float drag = 0;
        float gravity = 0;
        bool facesDirection = false;
        // Over a particle's life.
        Curve x, y, scale, scaleX, scaleY, alpha;
        Color color;
        Color endColor;
        /// Whether the colour of the node's Particles applies.
        bool takesColor = true;
    };

    std::string name;
    /// Until the last particle has died; for a loop, the period.
    float length = 0;
    bool loops = false;
    /// Moves with the node that it was played for, instead of staying where it started.
    bool isLocal = false;
    std::vector<Emitter> emitters;

    static Effect Read(const Element& _element);
    /// The matrix leads from the effect's pixels.
    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint, Color _color, float _seconds,
              uint64_t _seed) const;
};

} // namespace Kel
