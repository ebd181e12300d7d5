#pragma once

#include <string>

namespace Kel {

/// Opens the device store in the home folder (empty for the default) and asks for the first scene. Settings has to be
/// filled in before. Throws, with a message for the player, when the home cannot be used.
void Boot(const std::string& _home);

} // namespace Kel
