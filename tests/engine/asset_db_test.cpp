// Data assets: declared in JSON, read and loaded in type order, looked up by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_db.h"
#include "engine/services/log.h"

namespace {

// Filled by both asset types' onLoad. It outlives a single test, so a test that compares it has to
// clear it first, or entries from an earlier test would fail the comparison.
std::vector<std::string> g_order;

struct Value : eng::Asset {
    int value = 0;
    void read(const eng::Json& j, eng::AssetDb&) override { value = eng::jsonGet<int>(j, "value", 0); }
    void onLoad(eng::AssetContext&) override { g_order.push_back("value:" + name()); }
};

struct Config : eng::Asset {
    Value* start = nullptr;
    void read(const eng::Json& j, eng::AssetDb& db) override {
        // The lookup runs while assets are still being read. It gives a usable pointer because
        // Value assets have been read into the database by the time a Config is read.
        start = db.get<Value>(eng::jsonGet<std::string>(j, "start", ""));
    }
    void onLoad(eng::AssetContext&) override { g_order.push_back("config:" + name()); }
};

TEST(AssetDb, LoadsInTypeOrderAndResolvesReferencesByName) {
    g_order.clear();
    eng::AssetDb db;
    // Value is registered ahead of Config, and the expected load order follows that: both values
    // in their JSON order, then the config that was declared first.
    db.registerType<Value>("Value");
    db.registerType<Config>("Config");
    // The config is declared first, and refers to a value declared after it.
    ASSERT_TRUE(db.addJson(eng::Json::parse(R"([
        {"type": "Config", "name": "config", "start": "lives"},
        {"type": "Value", "name": "lives", "value": 3},
        {"type": "Value", "name": "coins", "value": 10}
    ])"), "test"));
    db.finishLoading(nullptr, nullptr);
    EXPECT_EQ(g_order, (std::vector<std::string>{"value:lives", "value:coins", "config:config"}));
    Config* c = db.get<Config>("config");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->start, nullptr);
    EXPECT_EQ(c->start->value, 3);
    EXPECT_EQ(db.all<Value>().size(), 2u);
    EXPECT_EQ(db.get<Config>("lives"), nullptr) << "wrong type reads as missing";
}

TEST(AssetDb, BadEntriesAreSkippedAndLogged) {
    eng::AssetDb db;
    db.registerType<Value>("Value");
    eng::LogCapture logs;
    // One bad entry makes the call return false, yet the good entry stays. The unknown type, the
    // missing name and the repeated name each account for one of the three errors expected below.
    EXPECT_FALSE(db.addJson(eng::Json::parse(R"([
        {"type": "Nope", "name": "x"},
        {"type": "Value"},
        {"type": "Value", "name": "ok", "value": 1},
        {"type": "Value", "name": "ok", "value": 2}
    ])"), "bad.json"));
    db.finishLoading(nullptr, nullptr);
    EXPECT_EQ(db.size(), 1u);
    EXPECT_EQ(db.get<Value>("ok")->value, 1) << "the first declaration wins";
    EXPECT_GE(logs.count(eng::LogLevel::Error), 3u);
}

TEST(AssetDb, AssetMadeAfterLoadingIsReadAndLoadedAtOnce) {
    g_order.clear();
    eng::AssetDb db;
    db.registerType<Value>("Value");
    db.finishLoading(nullptr, nullptr);
    // No second finishLoading follows, so create itself must have run read and onLoad before it
    // returned.
    Value& v = db.create<Value>("late", "Value", eng::Json{{"value", 9}});
    EXPECT_EQ(v.value, 9);
    EXPECT_EQ(g_order, std::vector<std::string>{"value:late"});
}

}  // namespace
