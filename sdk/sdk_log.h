#pragma once
// The SDK layer's debug log: lines prefixed "[ORVANE_KILN] ", written only
// while the debug mode is on. The mode starts off and is decided once when
// the facade starts (a marker file in the app's private data folder).
#include <atomic>
#include <string>
#include <string_view>

namespace rs {

class SdkLog {
public:
    static constexpr const char* kPrefix = "[ORVANE_KILN] ";
    static constexpr const char* kMarkerFile = "orvanesdk_debug.bin";

    static bool enabled() { return mode().load(std::memory_order_relaxed); }
    static void setEnabled(bool on) { mode().store(on, std::memory_order_relaxed); }
    // Prefixed, only in debug mode.
    static void Log(std::string_view text);
    // Debug log, whatever the mode (the lines the layer always writes).
    static void Always(std::string_view text);
    static void Error(std::string_view text);
    static void Warn(std::string_view text);

    // Whether the debug marker lies in `dataDir` (the app's private data
    // folder). An empty folder (nothing stored on disk) never has one.
    static bool markerPresent(const std::string& dataDir);

private:
    static std::atomic<bool>& mode() {
        static std::atomic<bool> m{false};
        return m;
    }
};

// "{0}"-style formatting of the SDK's log templates: each "{i}" becomes args[i].
std::string sdkFormat(std::string_view pattern, std::initializer_list<std::string_view> args);
inline std::string boolText(bool b) { return b ? "True" : "False"; }

}  // namespace rs
