#pragma once
// Data assets: typed objects that live for the whole process (value assets,
// events, configuration, level definitions, ...). They are declared in JSON
// under data/ and keep their run-time state across scene loads.
#include <string>

#include "engine/services/json.h"

namespace eng {

class AssetDb;
class Prefs;
class Clock;

struct AssetContext {
    AssetDb& db;
    Prefs* prefs;
    Clock* clock;
};

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    const std::string& typeName() const { return typeName_; }

    // Reads the authored fields. Every asset exists before any read, so
    // references to other assets can be resolved here by name.
    virtual void read(const Json& /*fields*/, AssetDb& /*db*/) {}
    // Runs once per process after every asset was read, in type load order.
    virtual void onLoad(AssetContext& /*ctx*/) {}

private:
    friend class AssetDb;
    std::string name_;
    std::string typeName_;
};

}  // namespace eng
