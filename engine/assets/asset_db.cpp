/*
 * Collects asset declarations first and brings them to life later, so files may mention assets
 * declared elsewhere. Each entry keeps its JSON and a rank taken from the registration order of
 * its type. finishLoading sorts by rank, reads them, then runs onLoad on them; from then on insert
 * does both steps at once. Types must be registered before the files that use them are added,
 * since addJson skips unknown ones.
 */
#include "engine/assets/asset_db.h"

#include <algorithm>
#include <filesystem>

#include "engine/services/log.h"

namespace eng {

int AssetDb::rankOf(std::string_view typeName) const {
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i].name == typeName) return static_cast<int>(i);
    return -1;
}

void AssetDb::insert(std::unique_ptr<Asset> a, std::string name, std::string typeName, Json fields) {
    if (byName_.count(name)) {
        Log::error("Asset '" + name + "' is declared twice; the first one is kept");
        return;
    }
    a->name_ = name;
    a->typeName_ = typeName;
    // With three registered types, an empty type name gets rank 3 and loads after them, the second
    // type gets 1, and an unregistered name turns -1 into 0.
    int rank = typeName.empty() ? static_cast<int>(types_.size()) : std::max(0, rankOf(typeName));
    Asset* raw = a.get();
    entries_.push_back({std::move(a), std::move(fields), rank, entries_.size()});
    byName_[std::move(name)] = entries_.size() - 1;
    if (loaded_) {
        AssetContext ctx{*this, prefs_, clock_};
        // The fields reference survives a read that declares more assets, because appending to a
        // deque does not move its elements.
        raw->read(entries_.back().fields, *this);
        raw->onLoad(ctx);
    }
}

bool AssetDb::addJson(const Json& doc, const std::string& source) {
    const Json* list = &doc;
    if (doc.is_object()) {
        auto it = doc.find("assets");
        if (it == doc.end()) {
            Log::error("Assets: " + source + " has no \"assets\" list");
            return false;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        Log::error("Assets: " + source + " is not a list of assets");
        return false;
    }
    bool ok = true;
    for (const Json& item : *list) {
        std::string type = jsonGet<std::string>(item, "type", "");
        std::string name = jsonGet<std::string>(item, "name", "");
        // The rank doubles as the index into types_, which is how the factory is found below.
        int rank = rankOf(type);
        if (name.empty() || rank < 0) {
            Log::error("Assets: " + source + ": entry '" + name + "' of unknown type '" + type + "' skipped");
            ok = false;
            continue;
        }
        insert(types_[static_cast<size_t>(rank)].make(), name, type, item);
    }
    return ok;
}

bool AssetDb::loadFile(const std::string& path) {
    std::string error;
    auto j = readJsonFile(path, &error);
    if (!j) {
        Log::error("Assets: cannot read " + path + ": " + error);
        return false;
    }
    return addJson(*j, path);
}

bool AssetDb::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::error("Assets: no directory " + dir);
        return false;
    }
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    // Sorting fixes which file wins when a name is declared twice, and the load order within a
    // rank.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // loadFile stands left of && so that an earlier failure does not skip the remaining files.
    for (auto& f : files) ok = loadFile(f) && ok;
    return ok;
}

void AssetDb::finishLoading(Prefs* prefs, Clock* clock) {
    if (loaded_) return;
    prefs_ = prefs;
    clock_ = clock;
    std::vector<Entry*> order;
    for (auto& e : entries_) order.push_back(&e);
    // Stable, so equal ranks keep declaration order: A(1), B(0), C(1) loads as B, A, C.
    std::stable_sort(order.begin(), order.end(), [](Entry* a, Entry* b) { return a->rank < b->rank; });
    // Reads finish before the first onLoad, so an onLoad can use the fields of assets that rank
    // after its own.
    for (Entry* e : order) e->asset->read(e->fields, *this);
    AssetContext ctx{*this, prefs, clock};
    for (Entry* e : order) e->asset->onLoad(ctx);
    loaded_ = true;
}

Asset* AssetDb::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : entries_[it->second].asset.get();
}

}  // namespace eng
