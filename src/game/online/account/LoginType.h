#pragma once

#include "engine/records/Enum.h"

#include <array>

namespace Kel {

/// The device store holds the names.
KEL_ENUM(eLoginType, none, Guest, Google, Facebook, Apple, max)

inline constexpr std::array PROVIDER_TYPES{eLoginType::Google, eLoginType::Facebook, eLoginType::Apple};

constexpr bool IsProvider(eLoginType _type)
{
    return _type > eLoginType::Guest && _type < eLoginType::max;
}

} // namespace Kel
