/*
 * Label text with markup goes through `parseRichText`, which returns runs of UTF-32 text, each
 * with its own colour and size. A table of cases compares whole run lists, so a run split or
 * merged wrongly fails as surely as a wrong colour. Markup that cannot be understood must stay
 * visible in the text.
 */
#include <gtest/gtest.h>

#include "frontend/ui/rich_text.h"

namespace brawn::frontend {
namespace {

constexpr Color white = Color::white();
constexpr Color red{1, 0, 0, 1};

// `name` becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
// but no spaces.
struct RichCase {
    const char* name;
    const char* text;
    bool rich;
    std::vector<TextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoRunsAndDropsTheTagsItKnows) {
    const RichCase& c = GetParam();
    EXPECT_EQ(parseRichText(c.text, c.rich, white, 40), c.runs);
}

// With a base size of 40, `150%` gives 60 while a plain 20 replaces the size. Alpha 80 in hex is
// 128 / 255. Dropping bold and italic leaves no break between X and Y, so they join into one run.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextTest,
    ::testing::Values(
        RichCase{"Plain", "100", true, {{U"100", white, 40}}},
        RichCase{"Colour",
                 "a<color=#ff0000>b</color>c",
                 true,
                 {{U"a", white, 40}, {U"b", red, 40}, {U"c", white, 40}}},
        RichCase{"NamedColourAndAlpha",
                 "<color=red>x</color><color=#00ff0080>y</color>",
                 true,
                 {{U"x", red, 40}, {U"y", {0, 1, 0, 128 / 255.0f}, 40}}},
        RichCase{"Sizes",
                 "<size=20>s</size><size=150%>L</size>",
                 true,
                 {{U"s", white, 20}, {U"L", white, 60}}},
        RichCase{"BoldAndItalicAreDropped", "<b>X</b><i>Y</i>", true, {{U"XY", white, 40}}},
        RichCase{
            "UnknownTagsShowAsWritten", "<wave>hi</wave>", true, {{U"<wave>hi</wave>", white, 40}}},
        RichCase{"BadColourShowsAsWritten",
                 "<color=#zz0000>x",
                 true,
                 {{U"<color=#zz0000>x", white, 40}}},
        RichCase{"UnclosedBracket", "1 < 2", true, {{U"1 < 2", white, 40}}},
        RichCase{"RichTextOff", "<b>x</b>", false, {{U"<b>x</b>", white, 40}}},
        RichCase{"Utf8", "\xC3\x97\xE2\x82\xAC", true, {{U"\u00D7\u20AC", white, 40}}},
        RichCase{"BadUtf8BecomesReplacement", "a\xFF", true, {{U"a\uFFFD", white, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextAlphaTest, TagColoursFadeWithTheLabel) {
    const auto runs = parseRichText("<color=#ff0000>x</color>", true, {1, 1, 1, 0.5f}, 40);
    ASSERT_EQ(runs.size(), 1u);
    // The tag has no alpha digits and counts as opaque, so the label's 0.5 carries over: 1 * 0.5.
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
}

} // namespace
} // namespace brawn::frontend
