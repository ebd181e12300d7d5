#pragma once

#include "engine/draw/DrawList.h"

namespace Kel {

/// Draws the list over the target without a GPU, filtering and blending as one does. For screenshots, and for a window
/// whose driver cannot blend the way the list needs.
void Rasterize(const DrawList& _list, Bitmap& _target);

} // namespace Kel
