/*
 * Runs short simulated scenes and checks what the effects and terrain code does in them: marks
 * drawn by a moving body, a trail that follows a target, layer lookup by weight, and a water level
 * taken from the terrain. Set-up spawns the ground, a paint trail and a roller for each test,
 * though only the first two tests read the trail and the roller. Terrain is added by the tests
 * that need it, at a height they choose, so bodies can float in it, hover above it or lie beyond
 * its edge.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/terrain.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/effects/terrain_trail.h"
#include "game/environment/effects/track_renderer.h"
#include "game/environment/terrain/terrain_utility.h"
#include "game/mechanics/physics/buoyancy.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Tracks : public WorldObjectTest {
 protected:
  void SetUp() override {
    Spawn(R"({"template": "managers/effects"})");
    AddGround();
    // The ids "paint" and "track" are the ones the roller's EmitterRef names, so a change to
    // either has to be made in both places.
    trail = Spawn(R"({"components": {"zvPaintTrailRenderer": {},
        "zvEmitterManager": {"id": "paint", "emitterMaterials": [{"id": "track", "paintRenderer": ".:zvPaintTrailRenderer"}]}}})")
                ->Get<zvPaintTrailRenderer>();
    // Its hub 5 cm up, touching nothing, and the track drawn where it would meet the ground.
    roller = Spawn(R"({"position": [0, 0.05, 0], "components": {"RigidBody": {"useGravity": false, "drag": 0},
        "SphereCollider": {"radius": 0.04}}, "children": [{"name": "contact", "position": [0, -0.06, 0], "components": {
        "zvTrackRenderer": {"trailLayers": ["Terrain"], "body": "..", "EmitterRef": {"manager": "paint", "material": "track"}}}}]})");
    track = roller->GetInChildren<zvTrackRenderer>();
  }
  /// A level terrain of 10 m by 10 and four layers, its corner at (0, `height`, 0).
  Ref<Terrain> AddTerrain(float height = 0) {
    // Doubled braces are literal ones for fmt, and `height` goes into the position. The weights
    // hold four numbers for each of the 2 by 2 samples, x running first: layer 0 at the corner,
    // layers 1 and 3 equally at the next along x, layer 2 at the next along z, layer 3 diagonally
    // across.
    return Spawn(fmt::format(R"({{"position": [0, {}, 0], "components": {{"Terrain": {{"data": {{"type": "TerrainData",
        "size": [10, 10, 10], "resolution": 2, "heights": [0, 0, 0, 0],
        "layers": [{{"name": "sand"}}, {{"name": "grass"}}, {{"name": "shell"}}, {{"name": "weed"}}],
        "weights": [1, 0, 0, 0,  0, 0.5, 0, 0.5,  0, 0, 1, 0,  0, 0, 0, 1]}}}}}}}})",
                             height))
        ->Get<Terrain>();
  }

  Ref<zvPaintTrailRenderer> trail;
  // A sphere of radius 0.04 at height 0.05 clears the ground by 1 cm, while its contact child lies
  // at -0.01. Without gravity or drag, a velocity set once is kept.
  Ref<SceneObject> roller;
  Ref<zvTrackRenderer> track;
};

TEST_F(Tracks, ARollingBodyGainsIntensityTowardsHalfAndStopsAtFourTenths) {
  RunSeconds(1);
  EXPECT_LE(trail->segmentCount(), 1) << "at rest, every mark falls within the spacing of the last";
  roller->Get<RigidBody>()->SetVelocity({0, 0, 10});
  float before = track->intensity;
  RunFrames(1);
  // Each frame closes a hundredth of the gap to 0.5. From 0, the first frame gives 0.005, and
  // about 161 frames reach 0.4, where the growth stops, so 0.5 itself is never reached.
  EXPECT_NEAR(track->intensity, before + (0.5f - before) * 0.01f, 1e-5f);
  RunSeconds(3.5);
  EXPECT_FLOAT_EQ(track->intensity, 0.4f);
  EXPECT_GT(trail->segmentCount(), 20);
}

TEST_F(Tracks, ALiftedRollerDrawsUnseenMarksThenStopsAndPicksUpFromItsLast) {
  roller->Get<RigidBody>()->SetVelocity({0, 0, 5});
  RunSeconds(0.5);
  roller->SetPosition(roller->Position() + Vec3(0, 0.5f, 0));
  // Counted right after the lift, so that the marks added from here on are the unseen ones with
  // intensity 0.
  const int marks = trail->markCount();
  RunSeconds(0.5);
  EXPECT_FALSE(track->IsGrounded());
  EXPECT_GT(trail->markCount(), marks);
  EXPECT_EQ(trail->markAt(track->lastMark)->intensity, 0);
  roller->SetPosition(roller->Position() + Vec3(0, 1, 0));
  RunFrames(1);
  // Read one frame after the second lift, when drawing has stopped. The first mark after landing
  // must name this one as its predecessor, which ties the new marks to the old.
  const int last = track->lastMark;
  const int stopped = trail->markCount();
  RunSeconds(0.5);
  EXPECT_EQ(trail->markCount(), stopped);
  roller->SetPosition({roller->Position().x, 0.05f, roller->Position().z});
  RunFrames(1);
  EXPECT_EQ(trail->markAt(track->lastMark)->lastIndex, last);
}

TEST_F(Tracks, ATrailHidesWhileItsTargetIsHighAndStaysWhenDisabledWithoutBeingKilled) {
  const auto buoy =
      Spawn(R"({"position": [3, 0.5, 3], "components": {"zvTerrainTrail": {"trailPrefab": "effects/ignition_zone"}}})");
  RunFrames(1);
  const auto furrow = buoy->Get<zvTerrainTrail>()->trail;
  ASSERT_TRUE(furrow);
  // The cut-off lies between 1.9 and 2.5 m. A hidden trail is parked at y = -100 rather than
  // destroyed, and the last height shows that it hides again after having been seen.
  for (const auto& [height, seen] : {std::pair{3.0f, -100.0f}, {1.9f, 0.0f}, {2.5f, -100.0f}}) {
    buoy->SetPosition({3, height, 3});
    RunFrames(1);
    EXPECT_FLOAT_EQ(furrow->Position().y, seen) << height;
  }
  buoy->Get<zvTerrainTrail>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_TRUE(furrow) << "kept without killTrailOnDisable";
  // The component is already off here, so it is switched on first to make the next
  // SetEnabled(false) a real change, this time with the flag set.
  buoy->Get<zvTerrainTrail>()->SetKillTrailOnDisable(true);
  buoy->Get<zvTerrainTrail>()->SetEnabled(true);
  buoy->Get<zvTerrainTrail>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_FALSE(furrow);
}

TEST_F(Tracks, TheTerrainNamesTheHighestLayerWithWeightUnderAPoint) {
  AddTerrain();
  const auto utility = zvTerrainUtility::GetInstance();
  EXPECT_EQ(utility->mNumTextures, 4);
  // (6, 0, 1) falls to the sample where layers 1 and 3 both weigh 0.5, and the higher index wins.
  // The last two points lie outside the 10 m square and give 0.
  for (const auto& [point, layer] : {std::pair{Vec3(1, 0, 1), 0},
                                     {Vec3(6, 0, 1), 3},
                                     {Vec3(1, 0, 6), 2},
                                     {Vec3(-1, 0, 1), 0},
                                     {Vec3(11, 0, 1), 0}}) {
    EXPECT_EQ(utility->GetTerrainIdAtPosition(point), layer) << fmt::format("{}", point);
  }
}

TEST_F(Tracks, ACreatureLeapingOffTheTerrainMeetsItForFifteenSeconds) {
  AddTerrain(-3);
  const auto buoy = Spawn(R"({"position": [5, 0, 5], "components": {"RigidBody": {"isKinematic": true},
      "zvBuoyancy": {}, "zvIgnoreTerrainCollider": {},
      "zvTerrainWaterlevel": {"mainBody": ".", "ignoreTerrain": "."}}})");
  const auto level = buoy->Get<zvTerrainWaterlevel>();
  RunSeconds(0.5);
  EXPECT_EQ(level->currentHeight, 0) << "ground below 0 counts as 0";
  EXPECT_FALSE(level->grounded);
  buoy->SetPosition({5, 2.5f, 5});
  RunFrames(1);
  EXPECT_TRUE(level->grounded);
  const float since = level->hitTerrainSex;
  // Just past the fifteen seconds. The body still hovers at 2.5 m, so the state ends and starts
  // again at once, and only the newer hit time shows that it did.
  RunSeconds(15.1);
  EXPECT_TRUE(level->grounded) << "off again, and on again in the same frame";
  EXPECT_GT(level->hitTerrainSex, since + 14.9f);
  buoy->SetPosition({5, 0, 5});
  RunSeconds(15.1);
  EXPECT_FALSE(level->grounded);
  // The buoyancy hears the level about once a second, not in every frame.
  const float broadcast = level->lastBroadCast;
  // Waiting for a broadcast puts the test at the start of an interval. The 7 set by hand then
  // survives 0.5 s and is replaced by 0 at 1.1 s.
  ASSERT_TRUE(RunUntil([&] { return level->lastBroadCast != broadcast; }));
  const auto buoyancy = buoy->Get<zvBuoyancy>();
  buoyancy->UpdateBaseWaterLevel(7);
  RunSeconds(0.5);
  EXPECT_EQ(buoyancy->baseWaterLevel, 7);
  RunSeconds(0.6);
  EXPECT_EQ(buoyancy->baseWaterLevel, 0);
  // The looked-up location keeps the terrain's true height of -3, unlike currentHeight, which does
  // not go below 0.
  EXPECT_EQ(zvTerrainWaterlevel::GetLocationAtTransform(buoy), Vec3(5, -3, 5));
}

TEST_F(Tracks, ABuoyGivenTheGroundsLevelSwimsInTheTerrainAndOneWithoutOrBeyondItFallsThrough) {
  AddTerrain(2);  // With no collider of its own: only the ground at 0 stops a falling body.
  const auto spawnBuoy = [&](float x, bool keepsLevel) {
    return Spawn(fmt::format(R"({{"position": [{}, 2.5, 5], "components": {{"RigidBody": {{"mass": 20, "drag": 1}},
        "SphereCollider": {{"radius": 0.35}}, "zvBuoyancy": {{"density": 400}}{}}}}})",
                             x, keepsLevel ? R"(, "zvTerrainWaterlevel": {"mainBody": "."})" : ""));
  };
  // The terrain spans x from 0 to 10, so 3 and 7 are over it and 13 is not. Each buoy starts at
  // 2.5 m, half a metre above the sand's level.
  const auto swimming = spawnBuoy(3, true);
  const auto plain = spawnBuoy(7, false);
  const auto beyond = spawnBuoy(13, true);
  RunSeconds(5);
  float lowest = kInfinity;
  float highest = -kInfinity;
  // Five seconds are sampled for both extremes, since a single reading could catch a bobbing body
  // just as it passes 2.
  for (int sample = 0; sample < 20; ++sample) {
    RunSeconds(0.25);
    lowest = std::min(lowest, swimming->Position().y);
    highest = std::max(highest, swimming->Position().y);
  }
  EXPECT_NEAR(lowest, 2, 0.1f) << "afloat in the sand, as on water";
  EXPECT_NEAR(highest, 2, 0.1f) << "and it stays there";
  EXPECT_TRUE(swimming->Get<zvBuoyancy>()->isFloating);
  EXPECT_NEAR(plain->Position().y, 0.35f, 0.05f) << "with no water anywhere, down to the ground";
  EXPECT_FALSE(plain->Get<zvBuoyancy>()->isFloating);
  EXPECT_NEAR(beyond->Position().y, 0.35f, 0.05f) << "nor beyond the terrain";
}

}  // namespace
}  // namespace game
