#pragma once
// Progression tests: assets declared in code on a TestWorld (memory prefs
// that survive restart(), the fake clock), with builders for formulas,
// range tables and upgrades.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/core_asset_types.h"
#include "engine/services/json.h"
#include "engine/testing/test_world.h"
#include "progression/upgrade_data.h"

namespace rs::testing {

using eng::Json;

// A named child object under `parent`.
inline eng::SceneObject& child(eng::World& w, eng::SceneObject& parent, const char* name) {
    return w.create(name, &parent.transform());
}

// One range of a table: [min, max] -> formula asset name.
inline Json range(float min, float max, const std::string& formula) {
    return {{"min", min}, {"max", max}, {"value", formula}};
}

struct Progression : ::testing::Test {
    eng::testing::TestWorld tw;
    // Declares this test's assets; run again by relaunch() on the new world.
    std::function<void()> declare;

    Progression() { registerCoreAssetTypes(tw.assets()); }

    // Any registered asset type, declared as a data file would.
    void asset(const std::string& type, const std::string& name, Json fields = Json::object()) {
        fields["type"] = type;
        fields["name"] = name;
        tw.assets().addJson(Json::array({std::move(fields)}), "test");
    }
    void table(const std::string& name, Json ranges, float baseValue = 0) {
        asset("FormulaRangeCollection", name, {{"ranges", std::move(ranges)}, {"baseValue", baseValue}});
    }
    void upgrade(const std::string& name, Json fields = Json::object()) { asset("UpgradeData", name, std::move(fields)); }
    template <class T>
    T& get(const std::string& name) {
        T* a = tw.assets().get<T>(name);
        if (!a) throw std::runtime_error("no asset " + name);
        return *a;
    }
    void finish() { tw.assets().finishLoading(&tw.prefs(), &tw.clock()); }
    void load() {
        if (declare) declare();
        finish();
    }
    // Kill and relaunch on the same stored preferences.
    void relaunch() {
        tw.restart();
        registerCoreAssetTypes(tw.assets());
        load();
    }
};

}  // namespace rs::testing
