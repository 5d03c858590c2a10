// Rich text markup: tags, nesting, and malformed input shown as typed.
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace eng {
namespace {

using K = RichRun::Kind;
constexpr Color kRed{1, 0, 0, 1};
// Each channel is a hex byte over 255: #FFD23F gives 255, 210 and 63. In the same way the last
// byte of #00FF0080, 0x80, gives an alpha of 128 / 255.
constexpr Color kGold{1, 210 / 255.0f, 63 / 255.0f, 1};
constexpr Color kHalfGreen{0, 1, 0, 128 / 255.0f};

// A missing colour means that no colour tag applies, which is different from an explicit white.
RichRun text(std::string t, std::optional<Color> c = std::nullopt, bool bold = false) {
    return {K::Text, std::move(t), c, bold};
}
// Sprite runs never carry a colour, even inside a colour tag, but they do keep the bold flag.
RichRun sprite(std::string n, bool bold = false) { return {K::Sprite, std::move(n), std::nullopt, bold}; }

struct Case {
    const char* markup;
    std::vector<RichRun> runs;
};

const Case kMarkupCases[] = {
    {"", {}},
    {"plain text", {text("plain text")}},
    {"<sprite name=\"icon_coin\"> 120", {sprite("icon_coin"), text(" 120")}},
    {"cost 5 <sprite name=icon_gem>", {text("cost 5 "), sprite("icon_gem")}},
    {"<sprite  name = 'icon_energy' >", {sprite("icon_energy")}},
    {"a<color=#FF0000>red</color>b", {text("a"), text("red", kRed), text("b")}},
    {"<color=#00FF0080>half</color>", {text("half", kHalfGreen)}},
    {"<color=\"#FFD23F\">gold</color>", {text("gold", kGold)}},
    // Nesting: the innermost colour wins, and closing returns to the outer one.
    {"<color=#FF0000>r<color=#FFD23F>g</color>r</color>", {text("r", kRed), text("g", kGold), text("r", kRed)}},
    {"<b>bold <color=#FF0000>both</color></b> none",
     {text("bold ", std::nullopt, true), text("both", kRed, true), text(" none")}},
    {"<color=#FF0000><sprite name=\"icon_coin\"></color>", {sprite("icon_coin")}},
    {"<b><sprite name=\"icon_coin\"></b>", {sprite("icon_coin", true)}},
    // A tag left open runs to the end.
    {"<color=#FF0000>open", {text("open", kRed)}},
    {"<b>open", {text("open", std::nullopt, true)}},
    // CJK text passes through untouched.
    {"暂时没有<color=#FF0000>广告</color>！", {text("暂时没有"), text("广告", kRed), text("！")}},
};

// Malformed markup is shown exactly as typed.
const char* kLiteral[] = {
    "1 < 2 and 3 > 2",
    "<",
    ">",
    "<<>>",
    "<color=#12>x",
    "<color=#GGGGGG>x",
    "<color=red>x",
    "</color>",
    "</b>",
    "<sprite>",
    "<sprite name=\"\">",
    "<sprite name=\"a b\">",
    "<sprite name=\"unterminated>",
    "<spritename=\"x\">",
    "<i>italic</i>",
    "<color=#FF0000",
    "trailing <b",
};

TEST(text_RichText, ParsesTagsAndNesting) {
    // Whole lists are compared, so a stray empty run fails too: a sprite inside colour tags must
    // give one run, not three.
    for (const Case& c : kMarkupCases) EXPECT_EQ(parseRichText(c.markup), c.runs) << c.markup;
}

TEST(text_RichText, MalformedMarkupIsPlainText) {
    for (const char* m : kLiteral) {
        auto runs = parseRichText(m);
        // Rejected tags must join the text around them in a single run. The check is fatal because
        // the next line reads the first run.
        ASSERT_EQ(runs.size(), 1u) << m;
        EXPECT_EQ(runs[0], text(m)) << m;
    }
}

TEST(text_RichText, MalformedTagsInsideStyledTextKeepTheStyle) {
    // The unknown tag stays as red text. The first closing tag ends the colour, and the second has
    // nothing left to close, so it becomes unstyled text.
    auto runs = parseRichText("<color=#FF0000>a<x>b</color></color>");
    EXPECT_EQ(runs, (std::vector<RichRun>{text("a<x>b", kRed), text("</color>")}));
    EXPECT_EQ(plainText(runs), "a<x>b</color>");
}

TEST(text_RichText, NeverFailsOnArbitraryBytes) {
    // Every prefix of a tag-heavy string, and some binary noise.
    std::string s = "<b><color=#FF00FFAA><sprite name=\"icon_coin\">x</color></b>";
    // Runs from the empty prefix to the whole string, cutting each tag at every position. Parsing
    // may remove tag characters but must never add text.
    for (size_t n = 0; n <= s.size(); ++n) {
        auto runs = parseRichText(s.substr(0, n));
        size_t textLen = plainText(runs).size();
        EXPECT_LE(textLen, n);
    }
    std::string noise;
    // 131 is odd, so the 512 steps pass through all 256 byte values twice, including zero and
    // bytes that are not valid UTF-8.
    for (int i = 0; i < 512; ++i) noise.push_back(char((i * 131 + 7) % 256));
    EXPECT_FALSE(parseRichText(noise).empty());
}

}  // namespace
}  // namespace eng
