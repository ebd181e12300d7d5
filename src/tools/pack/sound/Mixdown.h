#pragma once

#include "engine/core/Element.h"
#include "tools/pack/sound/Studio.h"

namespace Kel::Pack {

/// Renders an <effect> or a <music> element whose pieces and instruments are filled in: every layer at its level,
/// the whole at its loudness and below clipping, and music as a loop without a seam.
Stereo MixDown(const Element& _sound, const Studio& _studio);

} // namespace Kel::Pack
