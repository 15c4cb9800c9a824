/*
 * Draws four tinted squares under one SpriteBatch and checks how many draw calls they cost and
 * which colours reach the screen. SetUp spawns the scene, then swaps in one-pixel sprites cut from
 * a shared texture. The tests change sprites or the batch and look again, with Seen for the colour
 * at a point and DrawCalls for the cost.
 */
#include "engine/render/sprite_batch.h"
#include "engine/render/render_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Four white squares in a row under one batch, tinted red, green, blue and white, 10 m before the camera: each a
/// sprite of its own, a pixel of one texture, as the segments of a screen are.
class SpriteBatches : public RenderTest {
 protected:
  void SetUp() override {
    Bitmap bitmap(2, 2);
    for (int x = 0; x < 2; ++x) {
      for (int y = 0; y < 2; ++y) bitmap.SetPixel(x, y, kWhite);
    }
    // The file has to exist before Locate can give its path; the next line writes the PNG over it.
    WriteContent("textures/square.png", "");
    ASSERT_TRUE(bitmap.WritePng(*Content::Get().Locate("textures/square.png")));
    batch = Spawn(R"({"components": {"SpriteBatch": {"drawDistance": 20}}, "children": [
        {"position": [-4.5, 0, 0], "scale": 100, "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff0000"}}},
        {"position": [-1.5, 0, 0], "scale": 100, "components": {"SpriteRenderer": {"sprite": "square", "color": "#00ff00"}}},
        {"position": [1.5, 0, 0], "scale": 100, "components": {"SpriteRenderer": {"sprite": "square", "color": "#0000ff"}}},
        {"position": [4.5, 0, 0], "scale": 100, "components": {"SpriteRenderer": {"sprite": "square", "color": "#ffffff"}}}]})")
                ->Get<SpriteBatch>();
    const Ref<Texture> texture = Sprite(0)->sprite->texture;
    // The index walks the 2 by 2 texture, so sprite 3 gets pixel (1, 1). At 50 pixels a unit and
    // scale 100 a pixel is 2 units wide, so centres 3 apart leave gaps of 1.
    for (int i = 0; i < 4; ++i) {
      Sprite(i)->sprite = engine::Sprite::Create(texture, {static_cast<float>(i % 2), static_cast<float>(i / 2), 1, 1});
      Sprite(i)->sprite->pixelsPerUnit = 50;
    }
  }
  Ref<SpriteRenderer> Sprite(int index) const { return batch->Sprites()[index]; }
  static int DrawCalls() {
    // LastCost tells of the latest picture, so one is taken just before it is read.
    Graphics::Get().Screenshot();
    return Graphics::Get().LastCost().drawCalls;
  }

  Ref<SpriteBatch> batch;
};

TEST_F(SpriteBatches, SpritesUnderABatchAreOneDrawCallInTheirOwnColoursRereadEachFrame) {
  ASSERT_EQ(batch->Sprites().Count(), 4);
  EXPECT_EQ(DrawCalls(), 1);
  EXPECT_TRUE(LooksLike(Seen({-4.5, 0, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({-1.5, 0, 0}), kGreen));
  EXPECT_TRUE(LooksLike(Seen({1.5, 0, 0}), kBlue));

  Sprite(3)->color = WithAlpha(kWhite, 0.5f);
  Sprite(0)->color = kGreen;
  RunFrames(1);
  EXPECT_TRUE(LooksLike(Seen({-4.5, 0, 0}), kGreen)) << "a colour written in a frame is drawn in it";
  // White at alpha 0.5 over black comes to about 0.5 in each channel.
  const Color half = Seen({4.5, 0, 0});
  EXPECT_NEAR(half.r, 0.5f, 0.15f) << "a faded sprite lets the black behind show through";

  Sprite(1)->Owner()->SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(LooksLike(Seen({-1.5, 0, 0}), kBlack)) << "a switched-off sprite is left out";
  EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(SpriteBatches, NothingIsDrawnBeyondTheDrawDistanceAndALoneSpriteIsItsOwnAgain) {
  batch->drawDistance = 5;
  EXPECT_EQ(DrawCalls(), 0) << "10 m away, beyond 5";
  EXPECT_TRUE(LooksLike(Seen({-4.5, 0, 0}), kBlack));

  batch->drawDistance = 20;
  // With the batch off the same scene costs four calls, which shows that the single call is the
  // batch's doing.
  batch->SetEnabled(false);
  EXPECT_EQ(DrawCalls(), 4) << "without the batch each sprite of its own draws itself";
  batch->SetEnabled(true);
  EXPECT_EQ(DrawCalls(), 1);
}

}  // namespace
}  // namespace engine
