#pragma once
// The process's data assets. Types are registered in dependency order; that
// order is the load order (read, then onLoad) whatever the files say.
//
// A data file is a JSON array of {"type": T, "name": N, ...fields}, or an
// object {"assets": [...]}. What does not fit (an unreadable file, an entry
// of unknown type, a second asset of one name) is a data issue
// (engine/services/data_check.h), and each asset reads its fields with its
// file and name as the issues' place.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace eng {

class AssetDb {
public:
    template <class T>
    void registerType(std::string typeName) {
        types_.push_back({std::move(typeName), [] { return std::unique_ptr<Asset>(new T()); }});
    }
    bool hasType(std::string_view typeName) const { return rankOf(typeName) >= 0; }

    // Declarations; nothing is read until finishLoading.
    bool addJson(const Json& doc, const std::string& source);
    bool loadFile(const std::string& path);
    bool loadDirectory(const std::string& dir);  // every *.json, sorted by path

    // Code-made asset (tests, defaults). Read and loaded by finishLoading, or
    // at once when loading is already finished.
    template <class T>
    T& create(std::string name, std::string typeName = {}, Json fields = Json::object()) {
        auto a = std::make_unique<T>();
        T& ref = *a;
        insert(std::move(a), std::move(name), std::move(typeName), std::move(fields));
        return ref;
    }

    void finishLoading(Prefs* prefs, Clock* clock);
    bool loaded() const { return loaded_; }

    Asset* find(std::string_view name) const;
    template <class T>
    T* get(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (auto& e : entries_)
            if (auto* t = dynamic_cast<T*>(e.asset.get())) out.push_back(t);
        return out;
    }
    size_t size() const { return entries_.size(); }

private:
    struct TypeEntry {
        std::string name;
        std::function<std::unique_ptr<Asset>()> make;
    };
    struct Entry {
        std::unique_ptr<Asset> asset;
        Json fields;
        int rank;
        size_t order;
        std::string source;  // the file that declared it; empty for code-made assets
    };
    int rankOf(std::string_view typeName) const;
    void insert(std::unique_ptr<Asset> a, std::string name, std::string typeName, Json fields,
                std::string source = {});
    void readEntry(Entry& e);

    std::vector<TypeEntry> types_;
    std::deque<Entry> entries_;  // stable addresses: reads may declare more assets
    std::map<std::string, size_t, std::less<>> byName_;
    bool loaded_ = false;
    Prefs* prefs_ = nullptr;
    Clock* clock_ = nullptr;
};

}  // namespace eng
