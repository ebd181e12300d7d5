#pragma once

namespace Kel {

// Texts that several modes show.
inline constexpr int TEXT_NO_PLAYS_LEFT = 10;
inline constexpr int TEXT_WRONG_WEAPON = 4023;
inline constexpr int TEXT_OPENS_AT_LEVEL = 5037;
inline constexpr int TEXT_FLOOR = 5047;
inline constexpr int TEXT_ENTER_PLACE = 5065;

} // namespace Kel
