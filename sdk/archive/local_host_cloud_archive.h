#pragma once
// The local substitute of a server-side cloud archive: entries of a key, a
// 64-bit version and a text content. Stored as the JSON text of Data, an
// object whose member names are the keys:
//     {"save": {"Key": "save", "Version": 3, "Content": "..."}}
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace rs {

struct DataItem {
    std::string Key;
    int64_t Version = 0;
    std::string Content;
    bool operator==(const DataItem&) const = default;
};

class LocalHostCloudArchive {
public:
    std::map<std::string, DataItem> Data;

    struct ReadResult {
        bool ok = true;       // the text was an archive (perhaps with bad entries)
        int skipped = 0;      // entries that were not {"Key", "Version", "Content"}
        std::string error;    // what was wrong, when !ok or skipped
    };
    // Replaces Data with the entries of `text`; empty or white space gives an
    // empty archive. Text that is not a JSON object empties Data; an entry of
    // the wrong shape is left out and the others kept. An entry is filed
    // under its member name, whatever its "Key" says.
    ReadResult FromJson(std::string_view text);
    std::string ToJson() const;

    // B := a fresh map holding every entry of A.
    static void Copy(const LocalHostCloudArchive& from, LocalHostCloudArchive& to) { to.Data = from.Data; }
};

}  // namespace rs
