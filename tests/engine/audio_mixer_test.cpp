/*
 * Checks the mixer's decibel conversion and its tree of named volume groups. A parameter set by
 * group name changes that group's own gain, and the effective gain read by index is the product of
 * the gains from the group up to Master. Each test builds its own mixer, so no level carries over.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(AudioMixer, DecibelsToLinear) {
    struct Case { float dB, linear; };
    // Gain is 10^(dB/20), so -20 dB gives 0.1. By that formula -80 dB would still give 0.0001,
    // about the size of this tolerance; the exact zero is pinned by the Master check in the group
    // tree test.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2}, Case{-80, 0}, Case{-120, 0}}) {
        SCOPED_TRACE(c.dB);
        EXPECT_NEAR(dbToLinear(c.dB), c.linear, 1e-4f);
    }
    EXPECT_FLOAT_EQ(linearToDb(0), AudioMixer::kSilentDb);
    EXPECT_NEAR(linearToDb(0.5f), -6.0206f, 1e-3f);
}

TEST(AudioMixer, StartsWithMasterMusicAndSfxAtZeroDecibels) {
    AudioMixer m;
    for (const char* name : {"Master", "Music", "Sfx"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m.getFloat(name).has_value());
        EXPECT_FLOAT_EQ(*m.getFloat(name), 0);
        EXPECT_FLOAT_EQ(m.effectiveGain(m.groupIndex(name)), 1);
    }
    EXPECT_FALSE(m.getFloat("Voice").has_value());
    EXPECT_FALSE(m.setFloat("Voice", -10));
}

TEST(AudioMixer, ParametersMultiplyDownTheGroupTreeAndClamp) {
    AudioMixer m;
    const int music = m.groupIndex("Music"), sfx = m.groupIndex("Sfx");
    ASSERT_TRUE(m.setFloat("Music", -6.0206f));
    EXPECT_NEAR(m.effectiveGain(music), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(m.effectiveGain(sfx), 1);

    uint32_t before = m.revision();
    ASSERT_TRUE(m.setFloat("Master", -80));  // the game's "sound off"
    EXPECT_NE(m.revision(), before);
    EXPECT_FLOAT_EQ(m.effectiveGain(music), 0);
    EXPECT_FLOAT_EQ(m.effectiveGain(sfx), 0);

    m.setFloat("Master", 0);
    m.setFloat("Sfx", -500);
    EXPECT_FLOAT_EQ(*m.getFloat("Sfx"), AudioMixer::kSilentDb);
    m.setFloat("Sfx", 90);
    EXPECT_FLOAT_EQ(*m.getFloat("Sfx"), AudioMixer::kMaxDb);
}

TEST(AudioMixer, AddedGroupsHangUnderTheirParent) {
    AudioMixer m;
    int ui = m.addGroup("Ui", "Sfx");
    ASSERT_GE(ui, 0);
    // Adding a name that exists returns its index instead of a second group, while an unknown
    // parent adds nothing and gives -1.
    EXPECT_EQ(m.addGroup("Ui", "Sfx"), ui);
    EXPECT_EQ(m.addGroup("Orphan", "Nowhere"), -1);
    m.setFloat("Sfx", -6.0206f);
    m.setFloat("Ui", -6.0206f);
    // Ui and Sfx each halve the signal and Master stays at 1, so 0.5 * 0.5 * 1 = 0.25.
    EXPECT_NEAR(m.effectiveGain(ui), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace eng
