/*
 * Feeds stored inputs to whichever fuzz target is linked in, with no fuzzer needed. It exits with
 * 0 when all inputs ran, 1 when the folder holds no regular file, so that an empty corpus does not
 * pass, and 2 on wrong arguments; a breach aborts the run through Expect.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "fuzz/fuzz_target.h"

// Replays every file of a fuzz target's corpus through it, in the order of their names: `PROGRAM FOLDER`. With
// `--seeds FOLDER` it writes the target's seeds there instead.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--seeds") {
        const std::vector<std::string> seeds = FuzzSeeds();
        for (std::size_t index = 0; index < seeds.size(); ++index)
            std::ofstream(fs::path(arguments[1]) / ("seed-" + std::to_string(index + 1)), std::ios::binary)
                << seeds[index];
        std::cout << seeds.size() << " seeds written to " << arguments[1] << '\n';
        return 0;
    }
    if (arguments.size() != 1 || !fs::is_directory(arguments[0])) {
        std::cerr << "usage: " << argv[0] << " [--seeds] FOLDER\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(arguments[0]))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    // A directory is iterated in no specified order. Names compare as text, so seed-10 runs before
    // seed-2.
    std::ranges::sort(inputs);
    if (inputs.empty()) {
        std::cerr << arguments[0] << " holds no input\n";
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // The flush matters: an abort in the call below would lose buffered output, and the last
        // name printed is the input that failed.
        std::cout << input.filename().string() << std::endl;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << inputs.size() << " inputs replayed\n";
}
