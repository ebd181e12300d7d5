#pragma once

#include <string>

namespace Kel {

/// Opens the device store in the home folder (empty for the default) and asks for the first scene. Settings has to be
/// filled in before. Throws, with a message for the player, when the home cannot be used.
void Boot(const std::string& _home);
/// Bounds what the allocator keeps of freed memory. Boot does so, but a program with a window does so first of all,
/// before the window's renderer starts threads of its own.
void BoundTheAllocator();

} // namespace Kel
