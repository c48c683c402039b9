/*
 * Checks how colour tags in a string become coloured spans, and how such spans are then broken
 * into lines. A table of strings goes through ParseColorMarkup and the complete span list is
 * compared, so order, text and colour must match exactly. The layout tests hand spans to
 * LayoutText with a measure that counts bytes, so the expected breaks can be worked out by hand.
 * In those tests a width of 0 turns wrapping off.
 */
#include "engine/ui/text/TextMarkup.h"

#include <gtest/gtest.h>

#include "engine/ui/text/TextLayout.h"

namespace plenora::engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

struct MarkupCase {
  const char* name;
  const char* text;
  std::vector<TextSpan> spans;
};

class ColorMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(ColorMarkup, SplitsIntoColouredSpans) {
  EXPECT_EQ(ParseColorMarkup(GetParam().text), GetParam().spans);
}

// A malformed tag stays in the text and takes no part in nesting: in badInsideGood the one closing
// tag ends the red span, which leaves "c" plain. An unclosed tag colours everything up to the end.
// Alpha 80 is hexadecimal, hence 128 / 255. Row names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorMarkup,
    testing::Values(
        MarkupCase{"plain", "Level 12", {{"Level 12", std::nullopt}}},
        MarkupCase{"simple", "a <color=#FF0000>red</color> b",
                   {{"a ", std::nullopt}, {"red", kRed}, {" b", std::nullopt}}},
        MarkupCase{"nested", "<color=#FF0000>r<color=#0000ff>b</color>r</color>n",
                   {{"r", kRed}, {"b", kBlue}, {"r", kRed}, {"n", std::nullopt}}},
        MarkupCase{"unclosedToTheEnd", "x <color=#FF0000>to the end", {{"x ", std::nullopt}, {"to the end", kRed}}},
        MarkupCase{"unclosedInner", "<color=#FF0000>r<color=#0000FF>b</color>r",
                   {{"r", kRed}, {"b", kBlue}, {"r", kRed}}},
        MarkupCase{"alpha", "<color=#FF000080>h</color>", {{"h", Color{1, 0, 0, 128.0f / 255.0f}}}},
        MarkupCase{"badDigits", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
        MarkupCase{"badLength", "<color=#FFF>x", {{"<color=#FFF>x", std::nullopt}}},
        MarkupCase{"noHash", "<color=FF0000>x", {{"<color=FF0000>x", std::nullopt}}},
        MarkupCase{"badInsideGood", "<color=#FF0000>a<color=red>b</color>c",
                   {{"a<color=red>b", kRed}, {"c", std::nullopt}}},
        MarkupCase{"strayClose", "a</color>b", {{"a</color>b", std::nullopt}}},
        MarkupCase{"tagNeverEnds", "a<color=#FF0000", {{"a<color=#FF0000", std::nullopt}}},
        MarkupCase{"empty", "", {}}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return info.param.name; });

// One unit per byte keeps the expected breaks readable.
float ByteWidth(std::string_view text) { return static_cast<float>(text.size()); }

// Joins the runs of a line, so these checks don't depend on where a colour change splits it.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
  std::vector<std::string> texts;
  for (const TextLine& line : lines) {
    std::string text;
    for (const TextRun& run : line.runs) text += run.text;
    texts.push_back(text);
  }
  return texts;
}

TEST(TextLayout, BreaksAtSpacesNewlinesAndInsideOverlongWords) {
  // The 12-letter word can't fit in 8 units on any line, so it is cut after 8 letters and the
  // other 4 go on.
  const auto lines = LayoutText({{"one two three\nfour abcdefghijkl", std::nullopt}}, 8, ByteWidth);
  EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"one two", "three", "four", "abcdefgh", "ijkl"}));
  EXPECT_EQ(lines[0].width, 7);  // trailing space of the wrapped line takes no room
}

TEST(TextLayout, WithoutWidthOnlyExplicitBreaks) {
  EXPECT_EQ(LineTexts(LayoutText({{"a long line\n\nend", std::nullopt}}, 0, ByteWidth)),
            (std::vector<std::string>{"a long line", "", "end"}));
}

TEST(TextLayout, CjkBreaksBetweenCharacters) {
  // Each of these characters is 3 bytes, so three fit a line of 9.
  EXPECT_EQ(LineTexts(LayoutText({{"关卡完成了", std::nullopt}}, 9, ByteWidth)),
            (std::vector<std::string>{"关卡完", "成了"}));
}

TEST(TextLayout, ColourChangeInsideAWordKeepsItWholeAndPlacesRuns) {
  // "xx ab" would fit in 5 units exactly, but the word is "abcd" across both spans, so it moves
  // down whole. The red run starts after the 2 units of "ab".
  const auto lines = LayoutText(ParseColorMarkup("xx ab<color=#FF0000>cd</color>"), 5, ByteWidth);
  ASSERT_EQ(LineTexts(lines), (std::vector<std::string>{"xx", "abcd"}));
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[1].color, kRed);
  EXPECT_EQ(lines[1].runs[1].x, 2);
}

TEST(TextLayout, InvalidUtf8StillLaysOut) {
  // The bytes FF and FE never occur in valid UTF-8. Only the text after them is checked, not what
  // they turn into.
  const auto lines = LayoutText({{std::string("ok \xff\xfe end"), std::nullopt}}, 0, ByteWidth);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(LineTexts(lines)[0].find("end"), std::string::npos);
}

}  // namespace
}  // namespace plenora::engine
