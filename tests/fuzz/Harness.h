#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// A harness feeds one parser whatever bytes it is given, and stops the process for anything worse than the error that
// the parser declares: that is what the fuzzer looks for, and what the replay of the kept cases must never see again.

extern "C" int LLVMFuzzerInitialize(int* _argc, char*** _argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size);

namespace Kel::Harness {

inline std::string_view AsText(const uint8_t* _data, size_t _size)
{
    return {reinterpret_cast<const char*>(_data), _size};
}

/// A broken promise of the parser. Aborting lets the fuzzer keep the input that led here.
inline void Require(bool _isTrue, const char* _promise)
{
    if (_isTrue)
        return;
    std::fprintf(stderr, "broken promise: %s\n", _promise);
    std::abort();
}

} // namespace Kel::Harness
