// The poses file: what it may hold and how a wrong entry is named.
#include <gtest/gtest.h>

#include "tests/core/core_test_support.h"
#include "ui/ui_poses.h"

namespace rs::testing {
namespace {

// Feeds the poses parser one good text and a table of bad ones, then loads the shipped file and
// looks for the groups that are expected in it. A result is read back through find() by element
// name, and a failure through the error text, which gives the path to the wrong field.
TEST(UiPoses, ReadsStatesWithDefaultsAndNamesTheFirstWrongField) {
    UiPoses poses;
    std::string error;
    ASSERT_TRUE(poses.parse(R"({"bar": {"Menu": {}, "Game": {"offset": [0, -440], "alpha": 0, "scale": 1.5}}})", error))
        << error;
    const UiPoseList* bar = poses.find("bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->size(), 2u);
    // States are matched by name, so their order in the list does not matter; an empty object must
    // equal a default UiPose.
    for (const auto& [state, pose] : *bar) {
        if (state == "Menu") EXPECT_EQ(pose, UiPose{});
        else EXPECT_EQ(pose, (UiPose{{0, -440}, 0, 1.5f}));
    }
    EXPECT_EQ(poses.find("nothing"), nullptr);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"[]", "expected an object of elements"},
        {"{\"a\": 3}", "a: expected an object of 1 to 16 states"},
        {"{\"a\": {}}", "a: expected an object of 1 to 16 states"},
        {"{\"a\": {\"Menu\": 1}}", "a.Menu: expected an object"},
        {"{\"a\": {\"Menu\": {\"offset\": [1]}}}", "a.Menu.offset: expected [x, y] within 5000"},
        {"{\"a\": {\"Menu\": {\"offset\": [6000, 0]}}}", "a.Menu.offset: expected [x, y] within 5000"},
        {"{\"a\": {\"Menu\": {\"alpha\": 1.5}}}", "a.Menu.alpha: expected a number in 0..1"},
        {"{\"a\": {\"Menu\": {\"scale\": -1}}}", "a.Menu.scale: expected a number in 0..4"},
        {"{\"a\": {\"Menu\": {\"spin\": 1}}}", "a.Menu.spin: expected offset, alpha or scale"},
        {"{\"a\": ", "expected JSON"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(poses.parse(b.text, error)) << b.text;
        EXPECT_EQ(error, b.error) << b.text;
        // The same object still holds "bar" from the good parse when the loop begins, so this also
        // proves that a failed parse drops earlier content instead of leaving it half replaced.
        EXPECT_TRUE(poses.byElement.empty()) << b.text;
    }
}

TEST(UiPoses, TheShippedFileReadsAndHasEveryAnimatedGroup) {
    UiPoses poses;
    std::string error;
    ASSERT_TRUE(poses.load(dataDir() + "/ui/poses.json", error)) << error;
    // These names must match the keys of the file exactly; renaming a key there has to be repeated
    // here.
    for (const char* element : {"topIndicators.currencies", "topIndicators.gameBar", "topIndicators.normalProgress",
                                "topIndicators.bossProgress", "bannerLevels", "leftIndicators", "gatherCoinButton",
                                "freeOfferButton", "bottomIndicators", "menuShade"})
        EXPECT_NE(poses.find(element), nullptr) << element;
}

}  // namespace
}  // namespace rs::testing
