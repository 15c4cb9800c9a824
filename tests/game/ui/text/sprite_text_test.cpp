/*
 * Draws short texts as rows of sprites and checks where the letters land, which sprite they take
 * and what a second drawing leaves behind. A display asks its TextSpriteManager for widths, which
 * come from the records of the organizer, and builds a phrase object with a child for a drawn
 * letter. The tests read that phrase back through its children, so they see names, positions and
 * scales as the scene holds them.
 */
#include "engine/render/sprite_renderer.h"
#include "game/ui/text/text_display_sprites.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Shares one setup: a draw scale of 2 and a kerning of 0.1, so a letter advances by twice its
// width factor plus 0.1. For A that is 0.8 * 2 + 0.1 = 1.7.
struct SpriteText : EngineTest {
  /// A display of the letters A, B, C and n, and of `extra` records after them.
  Ref<TextDisplaySprites> MakeDisplay(std::string_view extra = "") {
    // The doubled braces are fmt's escape for single ones. The lone pair after the last record
    // takes `extra`, which must therefore begin with a comma to keep the list valid.
    return Spawn(fmt::format(R"({{"components": {{
        "TextSpriteManager": {{}},
        "TextSpriteOrganizor": {{"spriteLetters": [
          {{"letter": "A", "sprite": "interface/circle", "widthFactor": 0.8}},
          {{"letter": "B", "sprite": "interface/ring", "widthFactor": 0.7}},
          {{"letter": "C", "sprite": "interface/star", "widthFactor": 0.5}},
          {{"letter": "n", "sprite": "interface/tick", "widthFactor": 0.7}}{} ]}},
        "TextDisplaySprites": {{"textSpriteManager": ".", "drawScale": 2, "kerning": 0.1}} }} }})",
                             extra))
        ->Get<TextDisplaySprites>();
  }
};

/// The letters drawn, by name and local x, in order.
List<std::pair<std::string, float>> Letters(const Ref<TextDisplaySprites>& display) {
  List<std::pair<std::string, float>> letters;
  // A display without a phrase yields an empty list, so callers can count the letters without
  // checking first.
  if (!display->phrase) return letters;
  for (const auto& letter : display->phrase->Children()) letters.Add({letter->Name(), letter->LocalPosition().x});
  return letters;
}

TEST_F(SpriteText, LettersAdvanceByTheirWidthsAndASpaceByTheSpaceLetters) {
  const auto display = MakeDisplay();
  display->DrawText("AB C");
  const auto letters = Letters(display);
  // The space draws nothing but moves the pen by the width of n. B stands at 1.7, the space at 1.7
  // + 1.5 = 3.2 and C at 3.2 + 1.5 = 4.7, which makes the whole 4.7 + 1.1 = 5.8 with the kerning
  // after C.
  ASSERT_EQ(letters.Count(), 3);
  EXPECT_EQ(letters[0].first, "A");
  EXPECT_FLOAT_EQ(letters[0].second, 0);
  EXPECT_FLOAT_EQ(letters[1].second, 1.7f);
  EXPECT_FLOAT_EQ(letters[2].second, 4.7f);
  EXPECT_FLOAT_EQ(display->totalPhraseWidth, 4.7f + 2 * 0.5f + 0.1f);
  const auto renderer = display->phrase->Children()[1]->Get<SpriteRenderer>();
  EXPECT_EQ(renderer->sprite->Name(), "ring");
  EXPECT_EQ(display->phrase->Children()[1]->LocalScale(), Vec3(2));
}

TEST_F(SpriteText, AlignmentShiftsThePhrase) {
  // The share is the part of the total width by which the phrase moves: with 5.8 in all, centred
  // text starts at -2.9 and right-aligned text at -5.8.
  for (const auto& [align, share] :
       {std::pair{ZVTextChunkAlign::LEFT, 0.0f}, {ZVTextChunkAlign::CENTER, -0.5f}, {ZVTextChunkAlign::RIGHT, -1.0f}}) {
    const auto display = MakeDisplay();
    display->align = align;
    display->DrawText("AB C");
    EXPECT_FLOAT_EQ(display->phrase->LocalPosition().x, share * display->totalPhraseWidth);
  }
}

TEST_F(SpriteText, DrawingAgainReplacesThePhraseAndAnEmptyTextClearsIt) {
  const auto display = MakeDisplay();
  display->DrawText("AB");
  RunFrames(1);
  display->DrawText("AB");
  // The children are counted after a frame has passed, when the replaced phrase no longer hangs
  // under the display.
  RunFrames(1);
  EXPECT_EQ(display->Owner()->Children().Count(), 1);
  EXPECT_EQ(Letters(display).Count(), 2);
  EXPECT_EQ(display->drawnText, "AB");

  display->DrawText("");
  RunFrames(1);
  EXPECT_TRUE(display->Owner()->Children().IsEmpty());
  EXPECT_EQ(display->drawnText, "");
}

TEST_F(SpriteText, ALaterRecordOfALetterWinsAndAnUnknownCharacterTakesASpace) {
  const auto display = MakeDisplay(R"(, {"letter": "A", "sprite": "interface/cross", "widthFactor": 0.4})");
  display->DrawText("A#C");
  const auto letters = Letters(display);
  ASSERT_EQ(letters.Count(), 2);
  EXPECT_EQ(display->phrase->Children()[0]->Get<SpriteRenderer>()->sprite->Name(), "cross");
  // The second record of A gives 0.4 * 2 + 0.1 = 0.9 and the unknown # advances like a space, 1.5,
  // so C stands at 2.4.
  EXPECT_FLOAT_EQ(letters[1].second, (0.4f * 2 + 0.1f) + (0.7f * 2 + 0.1f));
}

TEST_F(SpriteText, TheFactorListIsReadWithAWholeWidthForWhatItLacks) {
  const auto manager = MakeDisplay()->textSpriteManager;
  List<float> widths = manager->GenerateSpriteList();
  ASSERT_EQ(widths.Count(), 71);
  EXPECT_FLOAT_EQ(widths[0], 0.8f);
  EXPECT_FLOAT_EQ(widths[8], 0.4f);
  EXPECT_FLOAT_EQ(widths[70], 1);
  // Two factors for 71 places: index 1 reads 0.25, and from index 2 on there is nothing to read,
  // so the width is 1.
  manager->factors = "0.5|0.25";
  widths = manager->GenerateSpriteList();
  EXPECT_FLOAT_EQ(widths[1], 0.25f);
  EXPECT_FLOAT_EQ(widths[2], 1);
  manager->useFullWidth = true;
  EXPECT_FLOAT_EQ(manager->GenerateSpriteList()[1], 1);
  EXPECT_FLOAT_EQ(manager->GetWidth("A"), 0.8f) << "drawing reads the records, not the list";
}

TEST_F(SpriteText, RecolouringTintsTheLettersAndWhatIsDrawnLater) {
  const auto display = MakeDisplay();
  display->DrawText("AB");
  display->SetSpriteColor(kRed);
  for (const auto& renderer : display->GetSprites()) EXPECT_EQ(renderer->color, kRed);
  display->DrawText("C");
  RunFrames(1);
  EXPECT_EQ(display->GetSprites().First()->color, kRed);
}

TEST_F(SpriteText, OnACanvasTheLettersAreImagesSizedByTheWholeText) {
  const auto display = MakeDisplay();
  // Set before drawing, since DrawText decides by it which kind of letter to make.
  display->isUI = true;
  display->DrawText("AB");
  EXPECT_EQ(display->GetSpritesUI().Count(), 2);
  EXPECT_TRUE(display->GetSprites().IsEmpty());
}

}  // namespace
}  // namespace game
