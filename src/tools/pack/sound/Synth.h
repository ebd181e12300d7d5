#pragma once

#include "engine/core/Element.h"
#include "tools/pack/sound/Samples.h"

namespace Kel::Pack {

/// Renders a <tone> or a <noise> layer, moved by some semitones. The same seed gives the same noise.
Samples Synthesise(const Element& _layer, float _semitones, unsigned _seed);

} // namespace Kel::Pack
