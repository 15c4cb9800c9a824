/*
 * Draws a grey floor from straight above and reads colours at world points to check shadows,
 * lamps, fog, a colour volume and the cost of a whole scene. The fixture sets up camera, floor and
 * sun. A test then changes a light, a box or a setting and looks again, which works because Seen
 * draws a new picture at every call. Expected values are either colours taken before the change or
 * shares worked out from the distance to the floor.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/color_volume.h"
#include "engine/render/light.h"
#include "engine/render/render_test.h"

namespace engine {
namespace {

/// Looks down on grey ground, under a sun that shines towards +x at 45 degrees.
class LightingTest : public RenderTest {
 protected:
  LightingTest() {
    camera->Owner()->SetPose({0, 12, 0}, FromEuler(90, 0, 0));
    ground->Owner()->SetLocalScale({40, 2, 40});
    // Takes off the unlit material that AddBox put on, so that the sun and its shadows show on the
    // floor.
    ground->SetSharedMaterial(nullptr);
  }

  // Centred at y -1 and two units high, so its top lies at y 0 and points with y 0 are on the
  // surface.
  Ref<MeshRenderer> ground = AddBox(kDown, kGrey);
  Ref<Light> sun =
      Spawn(R"({"rotation": [45, 90, 0], "components": {"Light": {"kind": "Directional"}}})")->Get<Light>();
};

TEST_F(LightingTest, AShadowFallsAwayFromTheSunAtEveryLevelButTheCheapest) {
  const Color sunny = Seen({4, 0, 0});
  // Four units up under a 45 degree sun, the box throws its shadow four units along, onto x 4.
  const Ref<MeshRenderer> box = AddBox({0, 4, 0}, kRed);
  const int cheapest = static_cast<int>(Quality::Levels().size()) - 1;
  for (int level = 0; level <= cheapest; ++level) {
    Quality::SetLevel(level);
    const Picture picture;
    EXPECT_EQ(Brightness(picture.At(*camera, {4, 0, 0})) < Brightness(sunny) - 0.1f, level < cheapest) << level;
    EXPECT_TRUE(LooksLike(picture.At(*camera, {-4, 0, 0}), sunny, 0.01f)) << level;
  }

  Quality::SetLevel(Quality::kMiddle);
  // One flag is off at a time and then put back, so either alone must be enough to remove the
  // shadow.
  for (bool* needed : {&box->castShadows, &ground->receiveShadows}) {
    *needed = false;
    EXPECT_TRUE(LooksLike(Seen({4, 0, 0}), sunny));
    *needed = true;
  }
}

TEST_F(LightingTest, WhatIsOutOfViewStillCastsItsShadowAndGroundDoesNotShadeItself) {
  const Color sunny = Seen(kZero);
  EXPECT_EQ(Picture().ShareOf(sunny, 0.01f), 1);
  // It hangs above the camera, which looks down; 30 up and 30 back, its shadow lands on the
  // origin.
  AddBox({-30, 30, 0}, kRed);
  EXPECT_LT(Brightness(Seen(kZero)), Brightness(sunny) - 0.1f);
}

TEST_F(LightingTest, LampsLightOnlyWithinTheirRangeAndCone) {
  sun->intensity = 0;
  const Color dark = Seen(kZero);
  // From two units up, x 2 is about 2.8 away and in range, while x 6 is about 6.3 away, beyond 5.
  const Ref<Light> lamp = Spawn(R"({"position": [0, 2, 0], "rotation": [90, 0, 0],
      "components": {"Light": {"color": "#ff0000", "intensity": 3, "range": 5}}})")
                              ->Get<Light>();
  EXPECT_GT(Seen({2, 0, 0}).r, dark.r + 0.1f);
  EXPECT_NEAR(Seen({2, 0, 0}).g, dark.g, 0.01f);
  EXPECT_TRUE(LooksLike(Seen({6, 0, 0}), dark));

  lamp->kind = LightType::Spot;
  EXPECT_GT(Seen(kZero).r, dark.r + 0.1f);
  // Still in range, but 45 degrees off the lamp's downward axis, so only the cone can exclude it.
  EXPECT_TRUE(LooksLike(Seen({2, 0, 0}), dark));
}

TEST_F(LightingTest, FogThickensAsItsModeSays) {
  ground->SetSharedMaterial(unlit);
  ground->SetTint(kBlack);
  // The camera is 12 above the floor: linear gives (12 - 2) / (42 - 2) = 0.25, and the others use
  // 0.05 * 12 = 0.6 and its square, 0.36.
  const std::pair<FogMode, float> cases[] = {{FogMode::Linear, 0.25f},
                                             {FogMode::Exponential, 1 - std::exp(-0.6f)},
                                             {FogMode::ExponentialSquared, 1 - std::exp(-0.36f)}};
  for (const auto& [mode, share] : cases) {
    Atmosphere::CurrentFog() = {.mode = mode, .color = kWhite, .start = 2, .end = 42, .density = 0.05f};
    EXPECT_NEAR(Brightness(Seen(kZero)), share, 0.04f) << EnumName(mode);
  }
}

TEST_F(LightingTest, AColorVolumeGradesOnlyTheCamerasWithinIt) {
  ground->SetTint(kRed);
  const Ref<SceneObject> volume = Spawn(R"({"components": {"ColorVolume":
      {"isGlobal": false, "size": 4, "profile": {"grading": {"saturation": 0}}}}})");
  EXPECT_GT(Seen(kZero).r, Seen(kZero).g + 0.5f);
  volume->SetPosition(camera->Owner()->Position());
  EXPECT_NEAR(Seen(kZero).r, Seen(kZero).g, 0.01f);
}

TEST_F(LightingTest, TheShowroomIsDrawnWithinBudgetEitherWayUp) {
  OpenScene("Showroom");
  RunSeconds(1);
  for (const auto& [name, width, height] : {std::tuple("showroom", 800, 480), {"showroom_portrait", 480, 800}}) {
    Screen::SetResolution(width, height, false);
    const Picture picture(name);
    EXPECT_GT(picture.ShareOf(Atmosphere::CurrentSky().horizon), 0.02f) << name;
    EXPECT_LT(picture.ShareOf(kBlack, 0.02f), 0.01f) << name;
    // The cost is that of the picture just taken, so it must be read after it.
    EXPECT_LT(Graphics::Get().LastCost().drawCalls, 200) << name;
  }
}

}  // namespace
}  // namespace engine
