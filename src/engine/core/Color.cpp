/*
 * Converts colours from and to hex text.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace Kel {

std::optional<Color> Color::Parse(std::string_view _text)
{
    if ((_text.size() != 7 && _text.size() != 9) || _text.front() != '#')
        return std::nullopt;

    uint32_t value = 0;
    const char* end = _text.data() + _text.size();
    // Parsing must reach the very end, so a single character that is no hex digit rejects the
    // text.
    if (std::from_chars(_text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // With eight digits the lowest byte is the opacity: "#39a1f680" gives 0x39A1F6 and 128 / 255,
    // about 0.5.
    return _text.size() == 7 ? FromHex(value) : FromHex(value >> 8).WithAlpha((value & 255) / 255.0f);
}

std::string Color::ToHex() const
{
    const auto byte = [](float _channel) { return std::lround(std::clamp(_channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

} // namespace Kel
