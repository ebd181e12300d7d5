#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A harness feeds one parser whatever bytes it is given, and stops the process for anything worse than the error that
// the parser declares: that is what the fuzzer looks for, and what the replay of the kept cases must never see again.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size);

namespace Kel::Harness {

inline std::string_view AsText(const uint8_t* _data, size_t _size)
{
    return {reinterpret_cast<const char*>(_data), _size};
}

/// The first line, which says what the rest is, and the rest.
inline std::pair<std::string_view, std::string_view> SplitHeading(std::string_view _input)
{
    const size_t lineEnd = std::min(_input.find('\n'), _input.size());
    return {_input.substr(0, lineEnd), _input.substr(std::min(lineEnd + 1, _input.size()))};
}

/// Inputs that a harness makes for itself, which the replay runs after the files that it is given. A harness that
/// makes none need not define it.
std::vector<std::string> MakeInputs();

/// A broken promise of the parser. Aborting lets the fuzzer keep the input that led here.
inline void Require(bool _isTrue, const char* _promise)
{
    if (_isTrue)
        return;
    std::fprintf(stderr, "broken promise: %s\n", _promise);
    std::abort();
}

} // namespace Kel::Harness
