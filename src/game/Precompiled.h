#pragma once

// Precompiled for the game's sources. Only the standard library: a header of ours would rebuild the whole game each
// time it changed.

#include "engine/Standard.h"
