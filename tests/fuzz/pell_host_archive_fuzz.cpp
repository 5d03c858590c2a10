// The host's archive file is stored outside the game: any bytes must read as
// an archive or be refused, leaving what was there untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "sdk/pell/desktop/pell_host_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> entries{{"keep", "me"}}, host{{"userId", "u"}};
    if (!rs::parseHostArchive(text, entries, host) && (entries.size() != 1 || host.size() != 1)) std::abort();
    return 0;
}
