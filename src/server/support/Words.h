#pragma once

#include <string_view>

namespace Kel::Server {

/// Two to twelve UTF-16 units of letters, marks and digits, composed.
bool IsValidNickname(std::string_view _nickname);
/// One to a hundred UTF-16 units without a control character.
bool IsValidChatMessage(std::string_view _message);

} // namespace Kel::Server
