/*
 * Checks how the value variables load, change, announce and save. The fixture declares one asset
 * of each kind from JSON, finish() completes the setup, and relaunch() rebuilds the assets over
 * the same stored preferences, which is how a test tells a saved value from one held in memory
 * only. An asset has a live Value, a copy in m_CurrentValue and a stored entry under its
 * prefsName; the tests show which calls touch which of them.
 */
#include <limits>
#include <vector>

#include "core/bool_variable.h"
#include "core/float_variable.h"
#include "core/int_variable.h"
#include "core/string_variable.h"
#include "core/value_reference.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

using eng::Json;

// i(), f(), b() and s() look the asset up on every call, so after a relaunch they reach the newly
// built one; a reference kept from before would belong to the old set.
struct ValueAssets : AssetFixture {
    // Declares one asset of each kind, all persistent unless told otherwise.
    void declare(bool persistent = true) {
        // Only the int has a change event, so the tests about announcing use i().
        make<IntVariable>("i", {{"type", "IntVariable"}, {"DefaultValue", 7}, {"isPersistent", persistent},
                                {"prefsName", "k_i"}, {"onChange", "iChanged"}});
        make<FloatVariable>("f", {{"type", "FloatVariable"}, {"DefaultValue", 3}, {"isPersistent", persistent},
                                  {"prefsName", "k_f"}});
        make<BoolVariable>("b", {{"type", "BoolVariable"}, {"DefaultValue", true}, {"isPersistent", persistent},
                                 {"prefsName", "k_b"}});
        make<StringVariable>("s", {{"type", "StringVariable"}, {"isPersistent", persistent}, {"prefsName", "k_s"}});
        make<IntEvent>("iChanged", {{"type", "IntEvent"}});
    }
    void relaunch(bool persistent = true) {
        // Types and assets are declared anew after a restart. The persistent flag belongs to the
        // declaration and is not stored, so pass the same one as before.
        tw.restart();
        registerCoreAssetTypes(tw.assets());
        declare(persistent);
        finish();
    }
    IntVariable& i() { return *tw.assets().get<IntVariable>("i"); }
    FloatVariable& f() { return *tw.assets().get<FloatVariable>("f"); }
    BoolVariable& b() { return *tw.assets().get<BoolVariable>("b"); }
    StringVariable& s() { return *tw.assets().get<StringVariable>("s"); }
};

TEST_F(ValueAssets, NothingStoredGivesTheDefaultsFloatDefaultIsWhole) {
    declare();
    finish();
    EXPECT_EQ(i().Value, 7);
    EXPECT_FLOAT_EQ(f().Value, 3.0f);
    EXPECT_TRUE(b().Value);
    EXPECT_EQ(s().Value, "");
    EXPECT_EQ(i().m_CurrentValue, 7);
}

TEST_F(ValueAssets, EachKindSurvivesARelaunch) {
    declare();
    finish();
    i().SetValue(-12);
    f().SetValue(2.5f);
    b().SetValue(false);
    s().SetValue("2026-03-14 12:00:00");
    relaunch();
    EXPECT_EQ(i().Value, -12);
    EXPECT_FLOAT_EQ(f().Value, 2.5f);
    EXPECT_FALSE(b().Value);
    EXPECT_EQ(s().Value, "2026-03-14 12:00:00");
    EXPECT_EQ(s().m_CurrentValue, "2026-03-14 12:00:00");
}

TEST_F(ValueAssets, BoolIsTrueOnlyForAStoredOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // The default is true, so false for 2 and -1 shows that they are read as not 1 instead of
    // falling back to the default.
    for (Case c : std::vector<Case>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        tw.prefs().setInt("k_b", c.stored);
        tw.prefs().flush();
        relaunch();
        EXPECT_EQ(b().Value, c.expected) << "stored " << c.stored;
    }
}

TEST_F(ValueAssets, AnEntryOfAnotherTypeReadsAsTheDefault) {
    // The text "12" is not converted to a number.
    tw.prefs().setString("k_i", "12");
    tw.prefs().flush();
    relaunch();
    EXPECT_EQ(i().Value, 7);
}

TEST_F(ValueAssets, SettingTheSameValueStillAnnouncesAndFlushes) {
    declare();
    finish();
    std::vector<int> seen;
    auto* changed = tw.assets().get<IntEvent>("iChanged");
    changed->RegisterAction([&](const int& v) { seen.push_back(v); });
    // Baseline taken after loading; each SetValue then adds one commit even though 7 is already
    // the value.
    const size_t commits = tw.disk().commitCount();
    i().SetValue(7);
    i().SetValue(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(tw.disk().commitCount(), commits + 2);
    EXPECT_EQ(std::get<int>(tw.disk().stored().at("k_i")), 7);
}

TEST_F(ValueAssets, ReceiversOfTheChangeSeeTheNewValueBeforeTheCopyIsTaken) {
    declare();
    finish();
    int seenValue = 0, seenCopy = 0;
    tw.assets().get<IntEvent>("iChanged")->RegisterAction([&](const int&) {
        seenValue = i().Value;
        seenCopy = i().m_CurrentValue;
    });
    // Value becomes 7 + 5 = 12, then the event is raised, then the copy follows. A receiver that
    // reads m_CurrentValue still finds the previous 7.
    i().ApplyChange(5);
    EXPECT_EQ(seenValue, 12);
    EXPECT_EQ(seenCopy, 7);
    EXPECT_EQ(i().m_CurrentValue, 12);
}

TEST_F(ValueAssets, PlainAssignmentNeitherAnnouncesNorSaves) {
    declare();
    finish();
    int raised = 0;
    tw.assets().get<IntEvent>("iChanged")->RegisterAction([&](const int&) { ++raised; });
    i().Value = 99;
    EXPECT_EQ(raised, 0);
    relaunch();
    EXPECT_EQ(i().Value, 7);
}

TEST_F(ValueAssets, ApplyChangeAddsSubtractsAndSaturatesAtTheIntRange) {
    declare();
    finish();
    i().ApplyChange(-10);
    EXPECT_EQ(i().Value, -3);
    f().ApplyChange(-0.5f);
    EXPECT_FLOAT_EQ(f().Value, 2.5f);
    i().SetValue(std::numeric_limits<int>::max() - 1);
    // max - 1 + 5 would overflow an int, which is undefined in C++, so the sum has to stop at the
    // limit.
    i().ApplyChange(5);
    EXPECT_EQ(i().Value, std::numeric_limits<int>::max());
    i().SetValue(std::numeric_limits<int>::min() + 1);
    i().ApplyChange(-5);
    EXPECT_EQ(i().Value, std::numeric_limits<int>::min());
    i().SetDefaultValue();
    EXPECT_EQ(i().Value, 7);
}

TEST_F(ValueAssets, ClearDeletesTheEntryButKeepsTheValue) {
    declare();
    finish();
    i().SetValue(40);
    i().Clear();
    EXPECT_EQ(i().Value, 40);
    EXPECT_EQ(tw.disk().stored().count("k_i"), 0u);
    // With the entry gone, Load falls back to the default and overwrites the 40 in memory.
    i().Load();
    EXPECT_EQ(i().Value, 7);
    i().SetValue(40);
    i().Clear();
    relaunch();
    EXPECT_EQ(i().Value, 7);
}

TEST_F(ValueAssets, SaveWritesANonPersistentAssetWhichStillIgnoresItWhenLoaded) {
    declare(false);
    finish();
    i().SetValue(50);
    EXPECT_EQ(tw.disk().stored().count("k_i"), 0u);  // announced changes do not save
    // The flag governs saving on change and loading at launch; explicit Save and Load calls ignore
    // it.
    i().Save();
    EXPECT_EQ(std::get<int>(tw.disk().stored().at("k_i")), 50);
    relaunch(false);
    EXPECT_EQ(i().Value, 7);
    i().Load();  // an explicit load reads it, persistent or not
    EXPECT_EQ(i().Value, 50);
}

TEST_F(ValueAssets, AFractionalWholeNumberDefaultIsAnAuthoringError) {
    eng::LogCapture log;
    make<FloatVariable>("half", {{"type", "FloatVariable"}, {"DefaultValue", 2.5}});
    finish();
    // 2.5 is neither rounded nor cut to 2; the value is 0.
    EXPECT_FLOAT_EQ(tw.assets().get<FloatVariable>("half")->Value, 0.0f);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "DefaultValue must be a whole number"));
}

TEST(ValueReferences, ConstantOrVariable) {
    IntReference constant(4);
    EXPECT_TRUE(constant.UseConstant);
    EXPECT_EQ(static_cast<int>(constant), 4);
    StringReference empty;
    EXPECT_EQ(empty.Value(), "");
    IntVariable v;
    v.Value = 9;
    IntReference ref = IntReference::Of(&v);
    EXPECT_EQ(ref + 1, 10);
    ref.UseConstant = true;
    // The constant was never set, so switching to it gives 0 and not the variable's 9.
    EXPECT_EQ(ref.Value(), 0);
    BoolReference missing;
    missing.UseConstant = false;
    EXPECT_FALSE(missing.Value());  // no asset: the kind's zero
}

}  // namespace
}  // namespace rs::testing
