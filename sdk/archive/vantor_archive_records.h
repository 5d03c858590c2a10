#pragma once
// The records the per-user archive service answers with, and their readers:
// each gives the record or a reason.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/json.h"
#include "sdk/sdk_types.h"

namespace rs {

struct VantorArchiveModel {
    std::string ret;
    eng::Json data;  // null when absent
};
struct VantorArchiveReqAllKeyData {
    std::vector<ArchiveKeyInfo> keys;
    int count = 0;
};
struct VantorArchiveReq64KData {
    int64_t version = 0;
    std::string key, content;
};
// An entry waiting to be saved.
struct VantorArchiveKeyData {
    std::string key;
    int64_t version = 0;
    std::string content;
    bool operator==(const VantorArchiveKeyData&) const = default;
};

bool readVantorArchiveModel(std::string_view body, VantorArchiveModel& out, std::string& error);
// "keys" may come as an empty object instead of an empty list.
bool readVantorArchiveReqAllKeyData(const eng::Json& data, VantorArchiveReqAllKeyData& out, std::string& error);
bool readVantorArchiveReq64KData(const eng::Json& data, VantorArchiveReq64KData& out, std::string& error);
// Content in parts of at most `maxBytes`, never splitting a UTF-8 sequence;
// empty content is one empty part.
std::vector<std::string> archiveParts(std::string_view content, size_t maxBytes);

}  // namespace rs
