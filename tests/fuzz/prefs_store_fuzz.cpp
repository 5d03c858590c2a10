// A preference store file as a launch finds it: any bytes open as a store,
// or are reported and left alone; every row decodes to a value of its type
// or is skipped.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "engine/services/prefs_sqlite_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path path = [] {
        eng::Log::setSink({});
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("rs_fuzz_prefs_" + std::to_string(getpid()) + ".sqlite3");
    }();
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) fs::remove(path.string() + suffix);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    {
        auto backend = std::make_shared<eng::SqlitePrefsBackend>(path.string());
        eng::Prefs prefs(backend);
        prefs.setInt("probe", 1);
        prefs.flush();
        (void)prefs.getString("activeMissions");
    }
    return 0;
}
