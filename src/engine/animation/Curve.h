#pragma once

#include "engine/core/Element.h"

namespace Kel {

/// A number that changes over a clip or a particle's life, which runs from 0 to 1. Written as a constant ("12"), as a
/// wave ("base~reach*cycles@delay"), or as keys ("0:0 .4:70 .55:-80i 1:0b"); see docs/animation.md.
class Curve {
public:
    explicit Curve(float _constant = 0) : m_base(_constant) {}
    static Curve Read(const Element& _element, std::string_view _attribute, float _default = 0);

    float At(float _share) const;

private:
    struct Key {
        float time;
        float value;
        /// How the key is approached.
        char easing;
    };

    std::vector<Key> m_keys;
    float m_base;
    float m_reach = 0;
    float m_cycles = 1;
    float m_delay = 0;
};

} // namespace Kel
