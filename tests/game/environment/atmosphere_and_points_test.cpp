/*
 * Spawns point labels, fog, reflection probes and shadow zones from JSON, runs frames or seconds,
 * and compares what the components made of them with values worked out by hand. Frames matter
 * here, since the components apply their results as time runs and not at the moment of spawning.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/reflection_probe.h"
#include "game/environment/effects/points_awarded.h"
#include "game/environment/lighting/atmosphere_controllers.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using AtmosphereAndPoints = WorldObjectTest;

TEST_F(AtmosphereAndPoints, PointsRiseAndGrowOverTheirLifeAndASecondAwardRisesFromWhereTheyFloat) {
  const auto points = Spawn(R"({"position": [3, 2, 1], "components": {"zvPointsAwarded": {
      "moveCurve": [[0, 0], [1, 1]], "lifeTime": 2, "riseDistance": 1.5, "scaleAmount": 1}}})")
                          ->Get<zvPointsAwarded>();
  RunFrames(1);
  EXPECT_FALSE(points->started);
  // The label waits for this call. One second is half its life and the curve is linear, so it
  // rises 1.5 * 0.5 to 2.75 and grows to 1 + 1 * 0.5 = 1.5.
  points->SetPenalty(5);
  RunSeconds(1);
  const Vec3 halfway = points->Owner()->Position();
  EXPECT_NEAR(halfway.y, 2.75f, 0.03f);
  EXPECT_EQ(Vec2(halfway.x, halfway.z), Vec2(3, 1));
  EXPECT_NEAR(points->Owner()->LocalScale().x, 1.5f, 0.02f);

  // The new award takes the present height as its start instead of jumping back to 2, so the label
  // ends a full 1.5 m above where it floated.
  points->SetAward(7);
  EXPECT_NEAR(points->startLocY, halfway.y, 1e-4f);
  RunSeconds(3);  // past its life, it holds its last place
  EXPECT_NEAR(points->Owner()->Position().y, halfway.y + 1.5f, 1e-3f);
  // Scale starts over with each award and does not build on the 1.5 already reached: 1 + 1 = 2.
  EXPECT_FLOAT_EQ(points->Owner()->LocalScale().y, 2);
}

TEST_F(AtmosphereAndPoints, PointsThatStartThemselvesRiseWithoutAnyCall) {
  const auto points = Spawn(R"({"components": {"zvPointsAwarded": {"isAutoStart": true, "autoText": "+1",
      "moveCurve": [[0, 0], [1, 1]], "lifeTime": 1}}})")
                          ->Get<zvPointsAwarded>();
  RunSeconds(2);
  EXPECT_TRUE(points->started);
  // No rise distance is given, so the default of 1.5 m carries it up from 0.
  EXPECT_NEAR(points->Owner()->Position().y, 1.5f, 1e-3f);
}

TEST_F(AtmosphereAndPoints, TheFogThickensWithTheDaysAlphaAndTakesItsColourFromTheSliceOfTheDay) {
  Spawn(R"({"components": {"Atmosphere": {"fog": {"mode": "Exponential"}}, "zvFogDensityController": {
      "dayTimeFogColorGradient": [[0, "#ffffff80"], [1, "#ffffff80"]], "useGradientList": true,
      "fogcolorGradients": [[[0, "#ff0000"]], [[0, "#00ff00"]], [[0, "#0000ff"], [1, "#000000"]], [[0, "#ffff00"]]]}}})");
  RunFrames(2);
  const Fog& fog = Atmosphere::CurrentFog();
  // The alpha 0x80 is 128 of 255, which adds 0.02 * 0.502 to the base, about 0.0103 in all.
  EXPECT_NEAR(fog.density, 0.00025f + 0.02f * 128 / 255, 1e-5f);
  // The day stands at noon: the third of four slices, at its start.
  EXPECT_NEAR(fog.color.b, 1, 1e-3f);
  EXPECT_NEAR(fog.color.r, 0, 1e-3f);
}

TEST_F(AtmosphereAndPoints, AProbeCountsForMoreWellAboveTheWaterAndTheHigherLightsWhereTheyOverlap) {
  AddWater();
  struct Case {
    float height;  // metres above the calm water at 0
    int importance;
  };
  // Both probes outlive the loop, because the overlap check after it needs them together. Their
  // 200 m boxes reach 100 m up and down, so they cover -40 to 160 and -60 to 140.
  for (const Case each : {Case{60, 150}, {40, 1}}) {
    const auto probe = Spawn(R"({"components": {"ReflectionProbe": {"size": [200, 200, 200]},
        "zvProbeHeightController": {}}})");
    probe->SetPosition({0, each.height, 0});
    RunFrames(1);
    EXPECT_EQ(probe->Get<ReflectionProbe>()->importance, each.importance) << each.height;
  }
  // Both boxes hold a point between them; the one high above the water lights it, though the other is nearer.
  EXPECT_EQ(ReflectionProbe::LightingAt({0, 42, 0})->Owner()->Position().y, 60);
  // At 500 m the point is outside both boxes, and no probe is answered.
  EXPECT_FALSE(ReflectionProbe::LightingAt({0, 500, 0}));
}

TEST_F(AtmosphereAndPoints, AProbeFarFromAnyWaterStandsAboveItsLevel) {
  const auto probe = Spawn(R"({"components": {"ReflectionProbe": {}, "zvProbeHeightController": {}}})");
  RunFrames(1);
  // With no water spawned, a probe at height 0 still gets the high importance.
  EXPECT_EQ(probe->Get<ReflectionProbe>()->importance, 150);
}

TEST_F(AtmosphereAndPoints, ShadowCasterZonesGatherWithTheirManager) {
  Spawn(R"({"components": {"zvShadowCasterZone": {"zoneName": "yard"}}})");
  Spawn(R"({"components": {"zvShadowCasterZone": {}}})");
  RunFrames(2);
  const auto manager = zvShadowCasterManager::Instance();
  // The test spawns no manager itself; the one found gathers both zones, in the order they were
  // spawned. The assertion stops the test before an empty list is indexed.
  ASSERT_EQ(manager->zones.Count(), 2);
  EXPECT_EQ(manager->zones[0]->zoneName, "yard");
  EXPECT_EQ(manager->Owner()->Name(), "zvShadowCasterManager");
}

}  // namespace
}  // namespace game
