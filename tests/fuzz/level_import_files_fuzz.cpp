// The importer's JSON inputs (config, level definitions, enemy names): the
// tool refuses what does not fit with exit 2 and never aborts. The input is
// split at NUL bytes into the three files.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "enemies/level_import_tool.h"
#include "engine/services/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        eng::Log::setSink({});
        fs::path d = fs::temp_directory_path() / ("rs_fuzz_import_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const char* files[] = {"config.json", "levels.json", "level_import.json"};
    for (const char* f : files) {
        const size_t nul = in.find('\0');
        std::ofstream(dir / f, std::ios::binary) << in.substr(0, nul);
        in = nul == std::string_view::npos ? std::string_view() : in.substr(nul + 1);
    }
    std::ofstream(dir / "levels.csv") << "1,5,30%,2,3,Draugr\n2,6,25%,3,4,Draugr,Bug\n";
    std::ostringstream out, err;
    const int code = rs::runLevelImportTool({"--data", dir.string(), "--out", (dir / "out.json").string()},
                                            dir.string(), out, err);
    if (code != 0 && err.str().empty()) __builtin_trap();  // every refusal says why
    return 0;
}
