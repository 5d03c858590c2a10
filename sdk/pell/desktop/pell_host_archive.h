#pragma once
// The desktop host's game archive: one text per archive version, kept in a
// JSON file beside the preference store ({"<version>": "<data>", ...}) or in
// memory when nothing is stored on disk. Written whole to a temporary file
// and renamed over the old one, so a crash never leaves half a file.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rs {

class PellHostArchive {
public:
    static constexpr const char* kFileName = "pell_host_archive.json";

    // Empty `path`: memory only. An unreadable or malformed file is logged,
    // read as empty, and kept aside as "<file>.bad" on the next write.
    explicit PellHostArchive(std::string path = {});

    void Set(const std::string& version, const std::string& data);
    std::optional<std::string> Get(const std::string& version) const;
    void Clear(const std::string& version);
    const std::map<std::string, std::string>& entries() const { return entries_; }
    // The host's own values (its stable user id), kept in the same file.
    std::string hostValue(const std::string& key) const;
    void setHostValue(const std::string& key, const std::string& value);
    const std::string& path() const { return path_; }

private:
    void save();
    std::string path_;
    std::map<std::string, std::string> entries_;
    std::map<std::string, std::string> host_;
    bool badFile_ = false;
};

// The file's text; false when it does not fit (nothing is changed then).
bool parseHostArchive(std::string_view text, std::map<std::string, std::string>& entries,
                      std::map<std::string, std::string>& host);

}  // namespace rs
