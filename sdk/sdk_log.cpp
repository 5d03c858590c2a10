/*
 * Writes the SDK layer's log lines through the engine log and fills in its message templates. Only
 * Log depends on the debug mode and adds the prefix; the other three pass their text straight on.
 */
#include "sdk/sdk_log.h"

#include <filesystem>

#include "engine/services/log.h"

namespace rs {

void SdkLog::Log(std::string_view text) {
    if (!enabled()) return;
    std::string line(kPrefix);
    line += text;
    eng::Log::info(line);
}

void SdkLog::Always(std::string_view text) { eng::Log::info(text); }
void SdkLog::Error(std::string_view text) { eng::Log::error(text); }
void SdkLog::Warn(std::string_view text) { eng::Log::warn(text); }

bool SdkLog::markerPresent(const std::string& dataDir) {
    if (dataDir.empty()) return false;
    std::error_code ec;
    // The error_code overload makes a failed file query count as no marker instead of throwing.
    return std::filesystem::exists(std::filesystem::path(dataDir) / kMarkerFile, ec);
}

std::string sdkFormat(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            // Accepts one or two characters between the braces, so "{0}" and "{12}" qualify while
            // "{}" and "{123}" are copied as they stand.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') digits = false;
                    else index = index * 10 + size_t(pattern[k] - '0');
                }
                if (digits && index < args.size()) {
                    out += *(args.begin() + index);
                    // Jumps past the placeholder. Inserted text is not scanned again, so an
                    // argument containing "{1}" stays literal.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace rs
