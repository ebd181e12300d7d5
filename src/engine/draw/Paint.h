#pragma once

#include "engine/core/Color.h"

#include <cstdint>

namespace Kel {

enum class eMaterial : uint8_t { normal, additive, grey, flash };

/// How something is drawn: multiplied by a colour, in a material.
struct Paint {
    Color color;
    eMaterial material = eMaterial::normal;
};

} // namespace Kel
