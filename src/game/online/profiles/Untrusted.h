#pragma once

#include "engine/records/Fields.h"

namespace Kel {

/// A record from JSON that another player wrote; the zero record when it does not read.
template <Record T>
T ReadUntrusted(std::string_view _json)
{
    try {
        return FromJson<T>(Json::Parse(_json));
    } catch (const std::exception&) {
        return {};
    }
}

/// Another player's text with a space for each control character. It is still to be shown as plain text.
inline std::string ToOneLine(std::string _text)
{
    std::replace_if(
        _text.begin(), _text.end(), [](unsigned char _c) { return _c < ' ' || _c == '\x7f'; }, ' ');
    return _text;
}

} // namespace Kel
