/*
 * Measures letters by an atlas and lays out a paragraph with those measures. The atlas tests look
 * up cells, width factors and the letter that stands for a space. The paragraph tests spawn an
 * atlas, a line that uses it and two corner markers, then call updateText and count the line
 * objects that result. A sentence is broken into copies of the line, and the paragraph's own scale
 * shrinks when a line is still wider than the frame.
 */
#include "game/ui/text/text_display.h"

#include "game/ui/text/text_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using TextAtlas = EngineTest;

TEST_F(TextAtlas, TheGridIsCutRowByRowAndItsLastLetterHasNoCell) {
  const auto atlas = Spawn(R"({"components": {"TextManager": {}}})")->Get<TextManager>();
  // Ten cells of 50 by 73 make a row, so index 13 is the fourth cell of the second row: x = 3 * 50
  // and y = 1 * 73.
  const Rect cell = atlas->getRectUV(13);
  EXPECT_EQ(cell.x, 150);
  EXPECT_EQ(cell.y, 73);
  EXPECT_EQ(cell.width, 50);
  EXPECT_EQ(cell.height, 73);
  EXPECT_TRUE(atlas->getLetterQuad("a"));
  EXPECT_TRUE(atlas->getLetterQuad("'"));
  EXPECT_FALSE(atlas->getLetterQuad("."));
  EXPECT_FALSE(atlas->getLetterQuad("#"));
  // A character without an entry gives -1 in the array, so the result keeps one index for each
  // character of the text.
  EXPECT_EQ(atlas->getUVArray("b#"), (List<int>{1, -1}));
}

TEST_F(TextAtlas, FactorsAreReadWithOrWithoutTheirMarkAndASpaceIsAnN) {
  const auto atlas = Spawn(R"({"components": {"TextManager": {}}})")->Get<TextManager>();
  EXPECT_FLOAT_EQ(atlas->getLetterPercent("a"), 0.8f);
  EXPECT_FLOAT_EQ(atlas->getLetterPercent("i"), 0.4f);
  EXPECT_FLOAT_EQ(atlas->getLetterPercent("."), 1);
  EXPECT_FLOAT_EQ(atlas->getLetterPercent("#"), 0);
  EXPECT_FLOAT_EQ(atlas->getSpacePercent(), 0.7f);
  // The first letter's factor times the width of a cell: 0.8 * 50 = 40.
  EXPECT_FLOAT_EQ(atlas->letterSpace(0), 40);

  atlas->useFullWidth = true;
  // Called after the flag is changed, so that the next lookup gives the whole width where i gave
  // 0.4 before.
  atlas->unMakeRects();
  EXPECT_FLOAT_EQ(atlas->getLetterPercent("i"), 1);
}

TEST_F(TextAtlas, ASpaceLetterThatTheAtlasLacksBecomesItsFirstLetter) {
  const auto atlas =
      Spawn(R"({"components": {"TextManager": {"letters": "xyz", "spaceWidth": "n"}}})")->Get<TextManager>();
  EXPECT_EQ(atlas->spaceWidth, "x");
}

/// A paragraph whose atlas measures every letter 0.5 of a cell of 0.25 m.
struct Paragraph : EngineTest {
  Paragraph() {
    paragraph = Spawn(R"({"components": {"TextDisplayParagraph": {
        "myText": "./line:TextDisplay", "bottomLeft": "./bottom left", "topRight": "./top right", "drawScale": 1,
        "scaleTarget": "."}},
      "children": [
        {"name": "atlas", "components": {"TextManager": {"letters": "abcdefghijklmnopqrstuvwxyz", "factors": "0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5",
                                                          "spaceWidth": "q"}}},
        {"name": "line", "components": {"TextDisplay": {"material": "plain", "resourceDefinition": "../atlas"}}},
        {"name": "bottom left", "position": [0, 0, 0]},
        {"name": "top right", "position": [1, 1, 0]}]})")
                    ->Get<TextDisplayParagraph>();
    // Lets the spawned components start before a test hands them a text.
    RunFrames(1);
  }

  // Copies of the line keep its name, so counting children called "line" leaves out the atlas and
  // the two markers.
  int Lines() const {
    int lines = 0;
    for (const auto& child : paragraph->Owner()->Children()) lines += child->Name() == "line";
    return lines;
  }

  Ref<TextDisplayParagraph> paragraph;
};

TEST_F(Paragraph, OneWordIsNotLaidOut) {
  paragraph->updateText("frogs");
  EXPECT_EQ(Lines(), 1);
  EXPECT_EQ(paragraph->Owner()->LocalScale(), kOne);
}

TEST_F(Paragraph, ASentenceBreaksIntoLinesOfAboutAThirdAndShrinksToItsFrame) {
  // Each letter measures 0.125 m, a space as much; the frame is 1.8 m wide.
  paragraph->updateText("aaaa bbbb cccc dddd eeee ffff");
  EXPECT_FLOAT_EQ(paragraph->maximumWidth, 1.8f);
  // Six words of four letters, with a space counted after each, are 30 * 0.125 = 3.75 m. A third
  // of that is 1.25 m, just two words with their spaces, hence three lines.
  EXPECT_FLOAT_EQ(paragraph->cropWidth, 3.75f / 3);
  EXPECT_EQ(Lines(), 3);
  const auto lines = paragraph->Owner()->Children();
  // The four spawned children come first, so index 1 is the first line and index 5 the second
  // copy, two spacings lower.
  EXPECT_FLOAT_EQ(lines[5]->Position().y, lines[1]->Position().y - 2 * paragraph->lineSpacing);
  EXPECT_EQ(paragraph->Owner()->LocalScale(), kOne);

  // Twenty letters without a break measure 2.5 m, more than the 1.8 m of the frame, so only
  // scaling can make them fit.
  paragraph->updateText("aaaaaaaaaaaaaaaaaaaa b");
  EXPECT_LT(paragraph->Owner()->LocalScale().x, 1);
}

}  // namespace
}  // namespace game
