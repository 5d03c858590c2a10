/*
 * Reads the archive service's replies into records and cuts long content into pieces for upload. A
 * reply is read in two steps: the envelope first, whose data member is passed on unparsed, then
 * that member by the reader for the route that was called. The readers build a local record and
 * hand it over at the end, with a reason in error when the input does not fit.
 */
#include "sdk/archive/vantor_archive_records.h"

#include "sdk/net/json_fields.h"
#include "sdk/net/mini_game_replies.h"

namespace rs {

bool readVantorArchiveModel(std::string_view body, VantorArchiveModel& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(body, "VantorArchiveModel", j, error)) return false;
    VantorArchiveModel m;
    JsonFields f(j, "VantorArchiveModel");
    f.text("ret", m.ret);
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    // Kept whatever its type, since its shape depends on the route; without the member it stays
    // null.
    if (auto it = j.find("data"); it != j.end()) m.data = *it;
    out = std::move(m);
    return true;
}

bool readVantorArchiveReqAllKeyData(const eng::Json& data, VantorArchiveReqAllKeyData& out, std::string& error) {
    VantorArchiveReqAllKeyData r;
    JsonFields f(data, "VantorArchiveReqAllKeyData");
    f.integer("count", r.count);
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    auto keys = data.find("keys");
    // The service writes an empty list as {}.
    const bool none = keys == data.end() || keys->is_null() || (keys->is_object() && keys->empty());
    // A missing or null list also counts as no keys. An object with members is no list and falls
    // into the error below.
    if (!none) {
        if (!keys->is_array()) {
            error = "VantorArchiveReqAllKeyData: \"keys\" is not a list";
            return false;
        }
        if (!readArchiveKeyInfos(*keys, "VantorArchiveReqAllKeyData.keys", r.keys, error)) return false;
    }
    out = std::move(r);
    return true;
}

bool readVantorArchiveReq64KData(const eng::Json& data, VantorArchiveReq64KData& out, std::string& error) {
    VantorArchiveReq64KData r;
    JsonFields f(data, "VantorArchiveReq64KData");
    f.integer("version", r.version).text("key", r.key).text("content", r.content);
    return finishRead(f, std::move(r), out, error);
}

std::vector<std::string> archiveParts(std::string_view content, size_t maxBytes) {
    std::vector<std::string> parts;
    // With a smaller limit a four-byte character could not fit in any part.
    if (maxBytes < 4) maxBytes = 4;  // room for the longest UTF-8 sequence
    while (content.size() > maxBytes) {
        // The loop condition keeps content[cut] in range. With a limit of 4, the five bytes of
        // "ab€" have a continuation byte at index 4; cut backs up to 2 and the parts are "ab" and
        // "€".
        size_t cut = maxBytes;
        // Back up to the start of a sequence (continuation bytes are 10xxxxxx).
        while (cut > 0 && (static_cast<unsigned char>(content[cut]) & 0xC0) == 0x80) --cut;
        // Only continuation bytes up to the limit means this is not UTF-8. Cutting at the limit
        // keeps the loop moving, where a cut of 0 would never end it.
        if (cut == 0) cut = maxBytes;
        parts.emplace_back(content.substr(0, cut));
        content.remove_prefix(cut);
    }
    parts.emplace_back(content);
    return parts;
}

}  // namespace rs
