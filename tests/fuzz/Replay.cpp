#include "Harness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Without the fuzzer, a harness replays the files it is given, and every file in the folders it is given.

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

} // namespace

int main(int _argc, char** _argv)
{
    const std::vector<fs::path> inputs = ListInputs(_argc, _argv);
    if (inputs.empty()) {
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
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    return 0;
}
