#pragma once

#include "tools/pack/Files.h"

namespace Kel::Pack {

/// Runs every step, and reports each fault on standard error. False if there was one.
bool PackContent(const Folders& _folders);

// The steps, in the order in which they run. Each throws for a fault in its sources.
void PackArt(const Folders& _folders);
void PackSound(const Folders& _folders);
void PackTexts(const Folders& _folders);
void PackTables(const Folders& _folders);

} // namespace Kel::Pack
