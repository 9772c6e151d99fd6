// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzz target without the fuzzer: each seed file given (or each file in
// each folder given) goes through it once. The ordinary builds make every
// target this way, so a target that no longer links (a source its list
// lacks) or a seed that now breaks a promise fails there too, not only in
// the clang build of the fuzzers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void runOne(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    int seeds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given(argv[i]);
        if (std::filesystem::is_directory(given)) {
            for (const auto &entry : std::filesystem::directory_iterator(given))
                if (entry.is_regular_file()) {
                    runOne(entry.path());
                    ++seeds;
                }
        } else {
            runOne(given);
            ++seeds;
        }
    }
    std::printf("%d seeds read\n", seeds);
    return seeds > 0 ? 0 : 1;
}
