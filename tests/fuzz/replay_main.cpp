// Plain-executable driver for a fuzz target: feeds every file named on the
// command line (or every file in a named folder) to LLVMFuzzerTestOneInput
// once. libFuzzer builds link their own main instead.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Returns 0 or 1 so that main can add the results up as a failure count. Only an unreadable file
// counts here: an input that makes the target trap or abort ends the whole process, and the files
// after it are not run.
int replayFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", path.string().c_str());
        return 1;
    }
    // Stream-buffer iterators copy the raw bytes, whitespace included. An empty file still reaches
    // the target, with size 0.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int failures = 0;
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            // Directory iteration has no fixed order; sorting makes each run replay the inputs in
            // the same sequence.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                failures += replayFile(file);
                ++replayed;
            }
        } else {
            // A path that does not exist also lands here and counts as a failure.
            failures += replayFile(arg);
            ++replayed;
        }
    }
    std::printf("fuzz replay: %d inputs\n", replayed);
    // An empty folder must not pass as a successful run.
    if (replayed == 0) {
        std::fprintf(stderr, "fuzz replay: no inputs given\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
