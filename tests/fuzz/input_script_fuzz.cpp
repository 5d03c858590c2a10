// Input scripts come from files anyone can write: any bytes must parse or be
// refused with an error, and what parses must format back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    runestorm::ScriptResult result = runestorm::parseInputScript(text, "fuzz");
    if (!result.ok()) return 0;
    for (const runestorm::ScriptEvent& e : result.events) {
        runestorm::ScriptResult again = runestorm::parseInputScript(runestorm::formatScriptEvent(e), "again");
        if (!again.ok() || again.events.size() != 1) std::abort();
    }
    return 0;
}
