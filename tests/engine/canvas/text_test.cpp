/*
 * Checks text from markup to lines: how tags and broken UTF-8 become styled characters, where a
 * paragraph breaks, and which font size a Text picks to fit its rectangle.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/rectangle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(RichText, KnownTagsStyleAndAllElseIsText) {
  // The closing tags cross on purpose: </b> ends the bold while red is still open. The inner
  // </color> returns "d" to red, not to no colour.
  const auto styled = ParseRichText("<b>a<color=#ff0000><i>é</i><color=blue>•</color>d</b></color>e", true);
  ASSERT_EQ(styled.size(), 5u);
  EXPECT_TRUE(styled[1].code == U'é' && styled[1].bold && styled[1].italic);
  EXPECT_TRUE(styled[2].code == U'•' && styled[2].color == kBlue && !styled[2].italic);
  EXPECT_EQ(styled[3].color, kRed);
  EXPECT_TRUE(!styled[4].bold && !styled[4].color);

  // A known closing tag vanishes even with nothing to close, but an unknown tag, an unknown colour
  // and a tag without its ">" stay as text.
  EXPECT_EQ(WithoutTags("</b>1 < 2 <u> <color=mud> <b"), "1 < 2 <u> <color=mud> <b");
  EXPECT_EQ(ParseRichText("<b>", false).size(), 3u);
}

TEST(RichText, MalformedBytesSwallowNothingElse) {
  std::u32string codes;
  // A stray continuation byte, a three-byte lead cut short by "y" and a four-byte lead cut short
  // by the end each give one U+FFFD; the "y" must survive.
  for (const auto& character : ParseRichText("\x80x\xE2y\xF0\x9F", true)) codes += character.code;
  EXPECT_EQ(codes, U"\uFFFDx\uFFFDy\uFFFD");
}

using TextTest = EngineTest;

TEST_F(TextTest, LinesBreakAtSpacesHyphensAndOtherwiseAnywhere) {
  const float line = Font::Bold()->LineHeight();
  const float threeLetters = Font::Bold()->Advance('o') * 3;
  // Trailing spaces need no line, but a trailing newline opens one. Seven letters split 3, 3, 1,
  // and "o-ooo o" splits after the hyphen and at the space.
  const std::pair<std::string_view, int> cases[] = {{"ooo", 1}, {"ooo   ", 1},  {"oo oo", 2},   {"o\no", 2},
                                                    {"o\n", 2}, {"ooooooo", 3}, {"o-ooo o", 3}, {"", 0}};
  for (const auto& [text, lines] : cases) {
    const Vec2 size = Paragraph(text, true, nullptr, 1).Break(1, threeLetters);
    EXPECT_FLOAT_EQ(size.y, lines * line) << text;
    EXPECT_LE(size.x, threeLetters + 0.001f) << text;
  }
  // Even with no width a line takes one letter, so breaking still moves forward.
  EXPECT_FLOAT_EQ(Paragraph("ooo", true, nullptr, 1).Break(1, 0).y, 3 * line);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  const auto text = Spawn(R"({"components": {"Rectangle": {"size": [2000, 500]},
                                             "Text": {"text": "Hippopotamus", "size": 60, "minSize": 20}}})")
                        ->Get<Text>();
  const float widthAtFull = text->PreferredWidth();
  // The height could hold several lines at 60, so it is the rule against splitting the word that
  // brings the size down to 30. A tenth of the width would call for 6, which minSize holds at 20.
  for (const auto& [share, size] : {std::pair{1.0f, 60}, {0.5f, 30}, {0.1f, 20}}) {
    text->GetRectangle()->SetWidth(widthAtFull * share);
    EXPECT_EQ(text->FittedSize(), size);
  }
}

}  // namespace
}  // namespace engine
