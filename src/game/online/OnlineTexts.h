#pragma once

namespace Kel {

// The texts that several of the online screens and messages use.
inline constexpr int TEXT_NOTICE_TITLE = 306;
inline constexpr int TEXT_NICKNAME_INVALID = 308;
inline constexpr int TEXT_ERROR_TITLE = 1200031;
inline constexpr int TEXT_FATAL_ERROR = 1200053;
inline constexpr int TEXT_OTHER_DEVICE = 1200054;
inline constexpr int TEXT_NETWORK_ERROR = 1200065;
inline constexpr int TEXT_SERVICE_RENEWED = 2200061;

} // namespace Kel
