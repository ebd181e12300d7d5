#include "Harness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Without the fuzzer, a harness replays the files it is given, and every file in the folders it is given. With
// --made=K/N it also replays the K-th of N equal shares of the inputs that it makes for itself.

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> ListInputs(int _argc, char** _argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < _argc; ++i) {
        if (std::string_view(_argv[i]).starts_with("--made="))
            continue;
        if (!fs::is_directory(_argv[i])) {
            inputs.emplace_back(_argv[i]);
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(_argv[i]))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

void Replay(std::string_view _bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(_bytes.data()), _bytes.size());
}

/// The share of the made inputs that the arguments ask for, as its number from 1 and the count of shares; 0 of 0 for
/// none.
std::pair<size_t, size_t> FindShare(int _argc, char** _argv)
{
    for (int i = 1; i < _argc; ++i)
        if (size_t share = 0, count = 0; std::sscanf(_argv[i], "--made=%zu/%zu", &share, &count) == 2)
            return share >= 1 && share <= count ? std::pair(share, count) : std::pair<size_t, size_t>(0, 1);
    return {0, 0};
}

} // namespace

__attribute__((weak)) std::vector<std::string> Kel::Harness::MakeInputs()
{
    return {};
}

int main(int _argc, char** _argv)
{
    const std::vector<fs::path> inputs = ListInputs(_argc, _argv);
    const auto [share, shareCount] = FindShare(_argc, _argv);
    if (_argc < 2 || (shareCount > 0 && share == 0)) {
        std::fprintf(stderr, "usage: %s [--made=K/N] [FILE_OR_FOLDER...]\n", _argv[0]);
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 2;
        }
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::fprintf(stderr, "replaying %s\n", input.filename().c_str());
        Replay(bytes);
    }
    size_t madeCount = 0;
    if (shareCount > 0) {
        const std::vector<std::string> made = Kel::Harness::MakeInputs();
        if (made.empty()) {
            std::fprintf(stderr, "%s makes no inputs of its own\n", _argv[0]);
            return 2;
        }
        for (size_t index = share - 1; index < made.size(); index += shareCount, ++madeCount) {
            // Whole, so that one that fails can be kept as a case.
            std::fprintf(stderr, "replaying a made input:\n%s\n", made[index].c_str());
            Replay(made[index]);
        }
    }
    std::fprintf(stderr, "%zu inputs replayed, and %zu made\n", inputs.size(), madeCount);
    return 0;
}
