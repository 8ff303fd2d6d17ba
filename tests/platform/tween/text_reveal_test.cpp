/*
 * Checks how TextReveal mixes an old and a new text at a given progress. The table cases go
 * through at(), which shows the new text up to the revealed place and the old text after it. The
 * scramble tests go through scrambled(), which fills the unrevealed places with digits drawn from
 * the caller's Random. In rich text, tags take no place in the count on either path.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/tween/text_reveal.h"

namespace brawn {
namespace {

struct RevealCase {
    const char* name;
    const char* from;
    const char* to;
    bool richText;
    float progress;
    const char* expected;
};

class TextRevealTest : public testing::TestWithParam<RevealCase> {};

TEST_P(TextRevealTest, ShowsNewTextFromTheLeftOverTheOld) {
    const RevealCase& c = GetParam();
    EXPECT_EQ(TextReveal(c.from, c.to, c.richText).at(c.progress), c.expected);
}

// The number of places is that of the longer text. For "123456" to "9" at 0.5, three of six places
// are revealed: "9" fills the first, the next two are empty, and "456" remains. For "95" to
// "1250", two of four places give "12" and no old text is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRevealTest,
    testing::Values(
        RevealCase{"Start", "100", "257", true, 0.0f, "100"},
        RevealCase{"OneThird", "100", "257", true, 0.34f, "200"},
        RevealCase{"TwoThirds", "100", "257", true, 0.67f, "250"},
        RevealCase{"End", "100", "257", true, 1.0f, "257"},
        RevealCase{"NewTextLonger", "95", "1250", true, 0.5f, "12"},
        RevealCase{"OldTextShrinksAway", "123456", "9", true, 0.5f, "9456"},
        RevealCase{"TagsTakeNoPlace", "100", "<color=#ff0>250</color>", true, 0.34f,
                   "<color=#ff0>200"},
        RevealCase{"ClosingTagComesWithLastCharacter", "100", "<color=#ff0>250</color>", true, 1.0f,
                   "<color=#ff0>250</color>"},
        RevealCase{"TagBetweenCharactersKeptWhole", "99", "1<b>2</b>", true, 0.5f, "1<b>9"},
        RevealCase{"OldTextTagsKept", "<b>99</b>", "12", true, 0.5f, "19</b>"},
        RevealCase{"LoneAngleBracketIsText", "0000", "a<b", true, 0.5f, "a<00"},
        RevealCase{"PlainTextCountsTags", "100", "<b>2</b>", false, 0.5f, "<b>2"},
        RevealCase{"MultiByteCharacterKeptWhole", "ab", "\xC3\xA9\xE2\x82\xAC", true, 0.5f,
                   "\xC3\xA9"
                   "b"}),
    [](const testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.name); });

// An empty text counts as a failure, so a missing tail cannot pass as digits.
bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(TextRevealScrambleTest, UnrevealedCharactersOfNewTextAreDigits) {
    Random random(42);
    const TextReveal reveal("7", "abcd", true);
    const std::string text = reveal.scrambled(0.5f, random);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text.substr(0, 2), "ab");
    EXPECT_TRUE(allDigits(text.substr(2)));
}

// Half of four visible characters gives "<b>ab" plus two digits, 7 bytes in all; the closing tag
// waits for the last character.
TEST(TextRevealScrambleTest, TagsAreRevealedWholeAndNotScrambled) {
    Random random(42);
    const TextReveal reveal("", "<b>abcd</b>", true);
    const std::string text = reveal.scrambled(0.5f, random);
    EXPECT_EQ(text.substr(0, 5), "<b>ab");
    EXPECT_EQ(text.size(), 7u);
    EXPECT_TRUE(allDigits(text.substr(5)));
    EXPECT_EQ(reveal.scrambled(1.0f, random), "<b>abcd</b>");
}

TEST(TextRevealScrambleTest, SameSeedGivesSameDigits) {
    const TextReveal reveal("0", "123456789", true);
    Random first(5);
    Random second(5);
    std::vector<std::string> a;
    std::vector<std::string> b;
    // Each generator is called in the same sequence, so their states stay in step. At progress 0
    // nothing is revealed, which makes a[0] digits throughout.
    for (float p : {0.0f, 0.2f, 0.6f}) {
        a.push_back(reveal.scrambled(p, first));
        b.push_back(reveal.scrambled(p, second));
    }
    EXPECT_EQ(a, b);
    EXPECT_TRUE(allDigits(a[0]));
}

} // namespace
} // namespace brawn
