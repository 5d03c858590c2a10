/*
 * Holds two string maps, archive texts by version and the host's own values, reads both from one
 * JSON file in the constructor and writes both back after a change. Reads are answered from memory
 * alone. A failed write is logged and not reported to the caller, and the change stays in memory.
 */
#include "sdk/pell/desktop/pell_host_archive.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs {
namespace fs = std::filesystem;

bool parseHostArchive(std::string_view text, std::map<std::string, std::string>& entries,
                      std::map<std::string, std::string>& host) {
    std::optional<eng::Json> j = eng::parseJson(text);
    if (!j || !j->is_object()) return false;
    // Filled locally and moved out only once the whole text has been accepted, so a bad member
    // late in the file leaves the caller's maps as they were.
    std::map<std::string, std::string> e, h;
    for (auto it = j->begin(); it != j->end(); ++it) {
        if (it.key() == "host") {
            if (!it->is_object()) return false;
            for (auto hv = it->begin(); hv != it->end(); ++hv) {
                if (!hv->is_string()) return false;
                h[hv.key()] = hv->get<std::string>();
            }
            continue;
        }
        if (it.key() != "archives" || !it->is_object()) return false;
        for (auto a = it->begin(); a != it->end(); ++a) {
            if (!a->is_string()) return false;
            e[a.key()] = a->get<std::string>();
        }
    }
    entries = std::move(e);
    host = std::move(h);
    return true;
}

PellHostArchive::PellHostArchive(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream f(path_, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    // A missing file returned earlier as a normal first start; an existing but empty file fails to
    // parse and counts as bad.
    if (!f || !parseHostArchive(text.str(), entries_, host_)) {
        eng::Log::error("Pell host: archive file " + path_ + " is unreadable; starting from an empty archive");
        badFile_ = true;
    }
}

void PellHostArchive::Set(const std::string& version, const std::string& data) {
    entries_[version] = data;
    save();
}

std::optional<std::string> PellHostArchive::Get(const std::string& version) const {
    auto it = entries_.find(version);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void PellHostArchive::Clear(const std::string& version) {
    // Clearing a version that is not stored erases nothing and so skips the write.
    if (entries_.erase(version)) save();
}

std::string PellHostArchive::hostValue(const std::string& key) const {
    auto it = host_.find(key);
    return it == host_.end() ? std::string() : it->second;
}

void PellHostArchive::setHostValue(const std::string& key, const std::string& value) {
    host_[key] = value;
    save();
}

void PellHostArchive::save() {
    if (path_.empty()) return;
    std::error_code ec;
    // The flag is dropped after one rename, or the next save would move a good file over the one
    // set aside.
    if (badFile_) {
        fs::rename(path_, path_ + ".bad", ec);
        badFile_ = false;
    }
    eng::Json j = eng::Json::object();
    j["host"] = eng::Json::object();
    for (const auto& [k, v] : host_) j["host"][k] = v;
    j["archives"] = eng::Json::object();
    for (const auto& [k, v] : entries_) j["archives"][k] = v;
    const std::string tmp = path_ + ".tmp";
    {
        // The inner scope closes the stream before the rename below, as some platforms refuse to
        // rename an open file.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << j.dump(2) << "\n";
        f.flush();
        // Tested after the flush, so that errors in buffered output show up before the old file is
        // replaced.
        if (!f) {
            eng::Log::error("Pell host: cannot write " + tmp);
            return;
        }
    }
    fs::rename(tmp, path_, ec);
    if (ec) eng::Log::error("Pell host: cannot replace " + path_ + ": " + ec.message());
}

}  // namespace rs
