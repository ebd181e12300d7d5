#include "Harness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Without the fuzzer, a harness replays the files it is given, and every file in the folders it is given, then the
// inputs that it makes for itself.

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> ListInputs(int _argc, char** _argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < _argc; ++i) {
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

} // namespace

__attribute__((weak)) std::vector<std::string> Kel::Harness::MakeInputs()
{
    return {};
}

int main(int _argc, char** _argv)
{
    const std::vector<fs::path> inputs = ListInputs(_argc, _argv);
    if (_argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", _argv[0]);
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
    const std::vector<std::string> made = Kel::Harness::MakeInputs();
    for (const std::string& bytes : made) {
        // Whole, so that one that fails can be kept as a case.
        std::fprintf(stderr, "replaying a made input:\n%s\n", bytes.c_str());
        Replay(bytes);
    }
    std::fprintf(stderr, "%zu inputs replayed, and %zu made\n", inputs.size(), made.size());
    return 0;
}
