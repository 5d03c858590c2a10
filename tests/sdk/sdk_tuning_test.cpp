// Remote tuning: each kind's parsing of override texts, questions choosing
// and storing their alternative, the play counter, and the game's readers
// taking a stored alternative across a restart.
#include "core/app.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "sdk/tuning/game_setting.h"
#include "sdk/tuning/game_tune_data.h"
#include "sdk/tuning/game_tune_script.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

TEST(Tuning, OverrideTextsParsePerKindAndBadOnesKeepTheDefault) {
    GameTuneFloatValue f;
    f.defaultValue = 1;
    GameTuneIntValue i;
    i.defaultValue = 2;
    GameTuneTutorialValue t;
    t.defaultValue = TutorialType::small;
    // The rows share f, i and t and run in order, so a refused text meets a cache that an earlier
    // row filled: "1,5" comes after "2.5e-1", and reading 1.000000 instead of 0.250000 shows that
    // a failure puts defaultValue back. cached is a function because the value has to be read
    // after the update, not while the table is built.
    const struct {
        GameTuneValue* value;
        const char* text;
        bool ok;
        std::function<std::string()> cached;
        const char* cachedText;
        const char* error;
    } rows[] = {
        {&f, "1.5", true, [&] { return std::to_string(f.cachedValue); }, "1.500000", ""},
        {&f, "  -2.25 ", true, [&] { return std::to_string(f.cachedValue); }, "-2.250000", ""},
        {&f, "+3", true, [&] { return std::to_string(f.cachedValue); }, "3.000000", ""},
        {&f, "2.5e-1", true, [&] { return std::to_string(f.cachedValue); }, "0.250000", ""},
        {&f, "1,5", false, [&] { return std::to_string(f.cachedValue); }, "1.000000", "Can't float float: 1,5"},
        {&f, "inf", false, [&] { return std::to_string(f.cachedValue); }, "1.000000", "Can't float float: inf"},
        {&f, "", false, [&] { return std::to_string(f.cachedValue); }, "1.000000", "Can't float float: "},
        {&i, " 7 ", true, [&] { return std::to_string(i.cachedValue); }, "7", ""},
        {&i, "-4", true, [&] { return std::to_string(i.cachedValue); }, "-4", ""},
        {&i, "1.5", false, [&] { return std::to_string(i.cachedValue); }, "2", "Can't parse float: 1.5"},
        {&i, "99999999999", false, [&] { return std::to_string(i.cachedValue); }, "2", "Can't parse float: 99999999999"},
        {&t, "Complete", true, [&] { return std::to_string(int(t.cachedValue)); }, "1", ""},
        {&t, " SMALL", true, [&] { return std::to_string(int(t.cachedValue)); }, "0", ""},
        {&t, "full", false, [&] { return std::to_string(int(t.cachedValue)); }, "0", "Can't parse float: full"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // A fresh capture for each row keeps an earlier row's error out of this row's count.
        eng::LogCapture log;
        r.value->value = r.text;
        EXPECT_EQ(r.value->UpdateCachedValue(), r.ok);
        EXPECT_EQ(r.cached(), r.cachedText);
        // An empty error text marks a row that must log no error at all, which is stricter than
        // missing one particular message.
        if (*r.error) EXPECT_TRUE(log.contains(eng::LogLevel::Error, r.error));
        else EXPECT_EQ(log.count(eng::LogLevel::Error), 0u);
    }
    // A string keeps its previous value on an empty text.
    GameTuneStringValue s;
    s.value = "abc";
    EXPECT_TRUE(s.UpdateCachedValue());
    // Opened after the accepted update, so the error found below can come only from the empty
    // text.
    eng::LogCapture log;
    s.value = "";
    // Unlike the number kinds above, a refusal here does not go back to a default.
    EXPECT_FALSE(s.UpdateCachedValue());
    EXPECT_EQ(s.cachedValue, "abc");
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "Can't string float: "));
}

TEST(Tuning, ThePlayCounterRestartsAtItsPeriod) {
    GameTuneData d;
    // The list starts with the value before the first play, so five calls give six entries.
    std::vector<int> seen{d.playsLeftToUpdateLevelBalance};
    for (int k = 0; k < 5; ++k) {
        d.OnNextPlay();
        seen.push_back(d.playsLeftToUpdateLevelBalance);
    }
    // The first play takes 0 to 4 and the next three count down to 1. The fifth goes from 1
    // straight back to 4, so 0 is seen only before the first play and the period is four plays.
    EXPECT_EQ(seen, (std::vector<int>{0, 4, 3, 2, 1, 4}));
    std::vector<TutorialType> tutorials;
    // The answer is checked on the next line without running a frame, so the callback has to be
    // called before AskForTutorial returns.
    d.AskForTutorial([&](TutorialType t) { tutorials.push_back(t); });
    EXPECT_EQ(tutorials, std::vector<TutorialType>{TutorialType::small});  // no tuned value: the small one
    int interstitials = 0;
    d.AskForInterstitial([&](int) { ++interstitials; });
    EXPECT_EQ(interstitials, 0);  // no decision service here
}

// tune() looks the asset up on each call, so tests keep no reference across relaunch(). stored()
// gives "?" for a key that was never written, which tells a missing choice from a stored one.
struct TuningRun : RunFixture {
    GameTuneData& tune() { return asset<GameTuneData>("gameTune"); }
    std::string stored(const char* question) { return tw.prefs().getString(std::string("GameTune") + question, "?"); }
};

// No test line picks an alternative here: the names must already be in the preferences once the
// fixture has started the game. Multipliers of 1 and an addition of 0 leave enemies and waves as
// the level defines them.
TEST_F(TuningRun, AFreshInstallStoresTheFirstAlternativesAndPlaysTheDefaults) {
    EXPECT_EQ(stored("LevelBalancing"), "baseline");
    EXPECT_EQ(stored("TutorialType"), "small");
    EXPECT_EQ(stored("Interstitial"), "every3");
    EXPECT_FLOAT_EQ(enemyLifePointsMul(), 1);
    EXPECT_FLOAT_EQ(enemySpeedMul(), 1);
    EXPECT_EQ(numberOfWavesAdd(), 0);
    EXPECT_EQ(tune().InterstitialPer(), 3);
    EXPECT_EQ(tune().tutorialValue->GetValue(), TutorialType::small);
}

TEST_F(TuningRun, AStoredAlternativeSurvivesARestartAndTheReadersFollowIt) {
    ASSERT_TRUE(tune().levelBalancing->SetAlternative("fierce", false, true));
    ASSERT_TRUE(tune().interstitial->SetAlternative("every2", false, true));
    // The checks come after the restart, so the choices have to be read back from the preferences.
    relaunch();
    EXPECT_EQ(tune().levelBalancing->currentAlternativeName, "fierce");
    EXPECT_FLOAT_EQ(enemyLifePointsMul(), 1.2f);
    EXPECT_FLOAT_EQ(enemySpeedMul(), 1);  // not named by the alternative: its default
    EXPECT_EQ(numberOfWavesAdd(), 1);
    EXPECT_EQ(tune().InterstitialPer(), 2);
    EXPECT_FALSE(tw.prefs().hasPendingChanges());  // a stored choice is used, not written again
    // A normal level's waves grow by the tuned amount.
    NewEnemyManager& director = *game().enemyManager;
    // The wave count is set up again here with the tuned addition in force. The two assertions
    // guard the last check: it dereferences the level definition, and the addition is expected for
    // a normal level. A definition of 5 waves would give 6 left.
    director.ResetState();
    ASSERT_NE(director.currentLevelDef, nullptr);
    ASSERT_FALSE(director.IsBossLevel());
    EXPECT_EQ(director.wavesLeft, director.currentLevelDef->numberOfWaves + 1);
}

// One list collects both answers, so the final comparison also shows that each request is answered
// exactly once: small before the change, complete after the restart.
TEST_F(TuningRun, TheTutorialRequestIsAnsweredWithTheStoredVariant) {
    std::vector<TutorialType> answers;
    auto ask = [&] { tune().AskForTutorial([&](TutorialType t) { answers.push_back(t); }); };
    ask();
    ASSERT_TRUE(tune().tutorialType->SetAlternative("complete", false, true));
    relaunch();
    ask();
    EXPECT_EQ(answers, (std::vector<TutorialType>{TutorialType::small, TutorialType::complete}));
}

TEST_F(TuningRun, AStoredNameWithoutItsAlternativeFallsBackToTheFirst) {
    // Written straight to the preferences, since SetAlternative refuses a name that matches no
    // alternative. The flush comes before the relaunch so that the restart finds it.
    tw.prefs().setString("GameTuneLevelBalancing", "removed-alternative");
    tw.prefs().flush();
    relaunch();
    EXPECT_EQ(tune().levelBalancing->currentAlternativeName, "baseline");
    // The fallback is also written back, replacing the unknown name in the preferences.
    EXPECT_EQ(stored("LevelBalancing"), "baseline");
    EXPECT_FALSE(tune().levelBalancing->SetAlternative("Baseline", false, false));  // names compare exactly
}

TEST(Tuning, EditingKeepsOneOverridePerAllowedValueLabelledWithIt) {
    eng::testing::TestWorld tw;
    GameTuneFloatValue& a = tw.assets().create<GameTuneFloatValue>("a");
    GameTuneFloatValue& b = tw.assets().create<GameTuneFloatValue>("b");
    GameTuneFloatValue& c = tw.assets().create<GameTuneFloatValue>("c");
    GameTuneQuestionData q;
    q.overriddenValues = {&a, &b};
    // The alternative starts out of step with the allowed values a and b: it overrides c, which is
    // not allowed, and has nothing for b. Validation drops c, keeps a with its "1.5" and adds b
    // with an empty text. Each label is the asset's name, " - " and the text, hence "b - " with
    // nothing after it.
    q.alternatives = {GameTuneAlternative{"x", {ValueOverride{"", &c, "3"}, ValueOverride{"", &a, "1.5"}}}};
    q.EditorValidate();
    ASSERT_EQ(q.alternatives[0].values.size(), 2u);
    EXPECT_EQ(q.alternatives[0].values[0].name, "a - 1.5");
    EXPECT_EQ(q.alternatives[0].values[1].name, "b - ");
}

TEST(Tuning, OneTuningComponentAndThePlatformQueries) {
    eng::testing::TestWorld tw;
    eng::LogCapture log;
    tw.world().create("t1").addComponent<GameTuneScript>();
    eng::SceneObject& second = tw.world().create("t2");
    second.addComponent<GameTuneScript>();
    // The duplicate is looked for after a frame has run. Its whole object goes, not just the
    // component, so second must not be used from here on.
    tw.frame();
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "Destroying duplicate GameTuneScript object - only one is allowed!"));
    EXPECT_EQ(tw.world().findByName("t2"), nullptr);
    GameSetting& s = tw.world().create("setting").addComponent<GameSetting>();
    s.appChannelType = ChannelType::NoAd;
    s.analyticsType = AnalyticsType::GravityEngine;
    EXPECT_TRUE(s.IsNoAd());
    EXPECT_FALSE(s.IsAndroid());
    EXPECT_TRUE(s.isGravityEngine());
}

}  // namespace
}  // namespace rs::testing
