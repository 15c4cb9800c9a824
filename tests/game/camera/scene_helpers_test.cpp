/*
 * Tests two kinds of scenery that react to their surroundings: cards that turn to face whichever
 * camera is drawing, and objects that change when they pass below the water. The card tests place
 * views and a two-coloured card, then compare pixels or axes. The water test moves a lantern from
 * above the sea to below it, and checks its renderer, its child and the number of notifications
 * under each water setting.
 */
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/face_camera_always.h"
#include "game/camera/water_state_display.h"
#include "game/save/save_system.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace game {
namespace {

class SceneHelpers : public EngineTest {
 protected:
  // Split down the middle, this gives each of two views a square of 80 by 80.
  SceneHelpers() { Screen::SetResolution(160, 80, false); }

  Ref<Camera> AddView(const Vec3& position, Rect viewport) {
    const Ref<Camera> view = SceneObject::Create("view")->Add<Camera>();
    view->Owner()->SetPosition(position);
    view->Owner()->LookAt(kZero);
    view->viewport = viewport;
    view->clearMode = ClearMode::Color;
    return view;
  }

  /// A card, red on its left half and green on its right as seen from its front, and so the other way round behind.
  Ref<MeshRenderer> AddCard() {
    const Ref<MeshRenderer> card = SceneObject::Create("card")->Add<MeshRenderer>();
    card->Owner()->SetLocalScale(Vec3(4));
    card->SetSharedMesh(Mesh::Builtin(MeshShape::Quad));
    const Ref<Material> material = MakeAsset<Material>();
    material->shading = Shading::Unlit;
    // Without this the camera behind the card would see nothing, and there would be no second side
    // to compare.
    material->doubleSided = true;
    material->texture = MakeAsset<Texture>();
    // Smoothing would blend the two pixels across the card and blur the border between red and
    // green.
    material->texture->smooth = false;
    Bitmap& halves = material->texture->EditPixels();
    halves = Bitmap(2, 1);
    halves.SetPixel(0, 0, kRed);
    halves.SetPixel(1, 0, kGreen);
    card->SetSharedMaterial(material);
    return card;
  }
};

TEST_F(SceneHelpers, EachViewOfASplitScreenSeesTheSameSideOfABillboard) {
  AddView({0, 0, -10}, {0, 0, 0.5f, 1});
  AddView({0, 0, 10}, {0.5f, 0, 0.5f, 1});
  const Ref<MeshRenderer> card = AddCard();
  // Just left of the middle of each half of the screen.
  const Picture still;
  // The two points match: 0.2 is two fifths of the way across the left view, and 0.7 is two fifths
  // across the right one.
  EXPECT_FALSE(LooksLike(still.At(0.2f, 0.5f), still.At(0.7f, 0.5f))) << "a card that stays put shows both its sides";

  card->Owner()->Add<zvFaceCameraAlways>();
  RunFrames(1);
  const Picture turning;
  EXPECT_TRUE(LooksLike(turning.At(0.2f, 0.5f), turning.At(0.7f, 0.5f)));
  // This rules out a match between two points that are merely black.
  EXPECT_FALSE(LooksLike(turning.At(0.2f, 0.5f), kBlack));
}

TEST_F(SceneHelpers, ABillboardTakesTheCamerasUpAndWithoutARendererStaysStill) {
  const Ref<Camera> view = AddView({0, 3, -10}, {0, 0, 1, 1});
  // The roll makes the camera's up differ from the world's, so a card that simply stayed upright
  // would fail.
  view->Owner()->SetRotation(FromEuler(0, 0, 30) * view->Owner()->Rotation());
  const Ref<MeshRenderer> card = AddCard();
  const Ref<SceneObject> bare = Spawn(R"({"position": [1, 0, 0], "components": {"zvFaceCameraAlways": {}}})");
  card->SetEnabled(false);
  card->Owner()->Add<zvFaceCameraAlways>()->forceShow = true;
  RunFrames(2);

  EXPECT_TRUE(card->IsEnabled()) << "forced to show";
  // The card is at the origin, so the camera's normalized position is also the direction from card
  // to camera.
  EXPECT_TRUE(NearlyEqual(card->Owner()->Forward(), Normalized(view->Owner()->Position()), 1e-4f));
  EXPECT_TRUE(NearlyEqual(card->Owner()->Up(),
                          Normalized(ProjectOnPlane(view->Owner()->Up(), card->Owner()->Forward())), 1e-4f));
  EXPECT_FALSE(bare->Get<zvFaceCameraAlways>()->hasRenderer);
  EXPECT_EQ(bare->Rotation(), kIdentity);
}

TEST_F(SceneHelpers, UnderFlatWaterALanternGlowsAndBubblesAndAboveItNeither) {
  Spawn(R"({"template": "water/sea", "set": {"WaterInterface": {"timeOffset": 0}}})");
  const auto make = [&] {
    return Spawn(R"({"position": [0, 3, 0], "components": {
        "MeshRenderer": {"mesh": "cube"}, "zvDisplayWhenUnderWater": {},
        "zvRenderOnWaterChange": {"displayUnderwater": ".", "r": "."},
        "zvActivateOnWaterChange": {"displayUnderwater": ".", "activateObject": "./bubbles"}},
        "children": [{"name": "bubbles"}]})");
  };
  struct Case {
    std::string_view chosen;  ///< The one kind of water switched on.
    bool watches;
  };
  for (const Case test : {Case{"allow_water_flat", true}, Case{"allow_nerro", false}, Case{"allow_tesk", false}}) {
    // All three keys are written in each round, so the choice of the round before does not stay
    // on.
    for (const auto key : {"allow_water_flat", "allow_nerro", "allow_tesk"}) {
      zvSaveSystem::SetSettingBool(key, key == test.chosen);
    }
    const Ref<SceneObject> lantern = make();
    const Ref<SceneObject> bubbles = lantern->Find("bubbles");
    int told = 0;
    // The listener is added before any frame runs, so that it also counts the first notification,
    // which comes although the lantern has not moved.
    lantern->Get<zvDisplayWhenUnderWater>()->OnChangeUnderWaterState.Add([&](bool) { ++told; });
    RunFrames(3);
    EXPECT_EQ(told, test.watches ? 1 : 0) << test.chosen << ": told once, on the first test";
    EXPECT_EQ(lantern->Get<Renderer>()->IsEnabled(), !test.watches) << test.chosen << ": hidden from the start";
    EXPECT_EQ(bubbles->IsActiveSelf(), !test.watches) << test.chosen;

    // Going from 3 to -2 crosses the surface, which brings the count from 1 to 2 where the water
    // is watched. Elsewhere it stays 0 and the lantern stays visible throughout.
    lantern->SetPosition({0, -2, 0});
    RunFrames(2);
    EXPECT_EQ(told, test.watches ? 2 : 0) << test.chosen;
    EXPECT_TRUE(lantern->Get<Renderer>()->IsEnabled()) << test.chosen;
    EXPECT_TRUE(bubbles->IsActiveSelf()) << test.chosen;
    // The listener refers to this round's `told`, so the lantern must not outlive the round.
    Destroy(lantern);
  }
}

}  // namespace
}  // namespace game
