/*
 * Gathers assets declared in JSON or made in code, then reads and loads them in the order their
 * types were registered. Files pass through addJson(), which checks each item and hands it to
 * insert(), where its fields wait unread. finishLoading() sorts the entries by rank, reads them,
 * and only then starts the onLoad calls. Types must be registered before the documents that use
 * them, because an item of an unknown type is reported and skipped.
 */
#include "engine/assets/asset_db.h"

#include <algorithm>
#include <filesystem>

#include "engine/services/data_check.h"
#include "engine/services/log.h"

namespace eng {

// The rank is the position in registration order, used both to find the factory and to sort the
// load.
int AssetDb::rankOf(std::string_view typeName) const {
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i].name == typeName) return static_cast<int>(i);
    return -1;
}

void AssetDb::insert(std::unique_ptr<Asset> a, std::string name, std::string typeName, Json fields,
                     std::string source) {
    if (byName_.count(name)) {
        DataFile file(source);
        dataIssue("", "one asset named '" + name + "' (a second one is declared; the first is kept)");
        return;
    }
    a->name_ = name;
    a->typeName_ = typeName;
    // An asset without a type name ranks behind all registered types: with three types it gets 3
    // and loads last. A name that was given but never registered gets 0 and loads among the first
    // type's assets.
    int rank = typeName.empty() ? static_cast<int>(types_.size()) : std::max(0, rankOf(typeName));
    Asset* raw = a.get();
    entries_.push_back({std::move(a), std::move(fields), rank, entries_.size(), std::move(source)});
    byName_[std::move(name)] = entries_.size() - 1;
    // The name is already indexed here, so a late asset can be found by name during its own read.
    if (loaded_) {
        AssetContext ctx{*this, prefs_, clock_};
        readEntry(entries_.back());
        raw->onLoad(ctx);
    }
}

void AssetDb::readEntry(Entry& e) {
    DataFile file(e.source);
    DataField field(e.asset->name());
    e.asset->read(e.fields, *this);
}

bool AssetDb::addJson(const Json& doc, const std::string& source) {
    DataFile file(source);
    const Json* list = &doc;
    if (doc.is_object()) {
        auto it = doc.find("assets");
        if (it == doc.end()) {
            dataIssue("assets", "a list of assets (the field is missing)");
            return false;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        dataIssue("", "a list of assets", describeJson(*list));
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        // Gives the issue its place in the list: a bad type in the third item is reported at
        // "[2].type".
        const std::string at = "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            dataIssue(at, "an asset object", describeJson(item));
            ok = false;
            continue;
        }
        const Json* typeField = item.contains("type") ? &item["type"] : nullptr;
        const Json* nameField = item.contains("name") ? &item["name"] : nullptr;
        const std::string type = typeField && typeField->is_string() ? typeField->get<std::string>() : "";
        const std::string name = nameField && nameField->is_string() ? nameField->get<std::string>() : "";
        const int rank = rankOf(type);
        if (rank < 0) {
            dataIssue(at + ".type", "a known asset type", typeField ? describeJson(*typeField) : "nothing");
            ok = false;
            continue;
        }
        if (name.empty()) {
            dataIssue(at + ".name", "the asset's name", nameField ? describeJson(*nameField) : "nothing");
            ok = false;
            continue;
        }
        // The whole item is kept as the fields, so "type" and "name" are visible to read() as
        // well.
        insert(types_[static_cast<size_t>(rank)].make(), name, type, item, source);
    }
    return ok;
}

bool AssetDb::loadFile(const std::string& path) {
    std::string error;
    auto j = readJsonFile(path, &error);
    if (!j) {
        DataFile file(path);
        dataIssue("", "a readable JSON file", error);
        return false;
    }
    return addJson(*j, path);
}

bool AssetDb::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        DataFile file(dir);
        dataIssue("", "a folder of asset files");
        return false;
    }
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    // Directory iteration has no defined order. Sorting fixes which of two assets with the same
    // name is declared first and therefore kept.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // loadFile() stands on the left of && so that the remaining files still load after one has
    // failed.
    for (auto& f : files) ok = loadFile(f) && ok;
    return ok;
}

void AssetDb::finishLoading(Prefs* prefs, Clock* clock) {
    if (loaded_) return;
    prefs_ = prefs;
    clock_ = clock;
    std::vector<Entry*> order;
    for (auto& e : entries_) order.push_back(&e);
    // The sort is stable, so assets of one type keep their declaration order: with type A
    // registered before B, the declarations B1, A1, B2 load as A1, B1, B2.
    std::stable_sort(order.begin(), order.end(), [](Entry* a, Entry* b) { return a->rank < b->rank; });
    for (Entry* e : order) readEntry(*e);
    AssetContext ctx{*this, prefs, clock};
    for (Entry* e : order) e->asset->onLoad(ctx);
    loaded_ = true;
}

Asset* AssetDb::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : entries_[it->second].asset.get();
}

}  // namespace eng
