#pragma once
// Where Prefs keeps its entries between runs. Prefs owns the working copy;
// a backend only loads everything once and applies batches of changes.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// The alternative held is the key's type.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

struct PrefsBatch {
    // Every stored entry is deleted before the upserts are applied.
    bool clearAll = false;
    PrefMap upserts;
    std::vector<std::string> deletes;
    bool empty() const { return !clearAll && upserts.empty() && deletes.empty(); }
};

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual PrefMap loadAll() = 0;
    // All of the batch or none of it. False leaves the stored state unchanged.
    virtual bool commit(const PrefsBatch& batch) = 0;
};

}  // namespace eng
