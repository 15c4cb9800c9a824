/*
 * Checks two back packs: a jet pack that burns its thrust and refills after a rest, and a balloon
 * pack that ties balloons to fixed points and releases them. Thrust has to be asked for again in
 * every frame, and the refill begins once the asking stops.
 */
#include "game/weapons/packs/back_packs.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/balloons.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class BackPacks : public WorldObjectTest {
 protected:
  Ref<zvJetPack> JetPack() {
    const auto pack = Spawn(R"({"components": {"zvJetPack": {"thrusters": ["./flame"]}},
        "children": [{"name": "flame", "components": {"ParticleSystem": {"rate": 20}}}]})");
    RunFrames(1);
    return pack->Get<zvJetPack>();
  }
  /// Asks for thrust in each frame of `seconds`.
  void Thrust(const Ref<zvJetPack>& pack, double seconds) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      // Keeps the answer of the latest frame: the share of thrust left, from 1 when full to 0 when
      // spent.
      _left = pack->UpdateImpulse(nullptr);
      RunFrames(1);
    }
  }
  float _left = 1;
};

TEST_F(BackPacks, AJetPackThrustsForAThirdOfTenSecondsAndRefillsAfterARest) {
  const auto pack = JetPack();
  const auto flame = pack->thrusters[0];
  EXPECT_FALSE(flame->emitting);
  Thrust(pack, 1.0);
  // Thrust drains by 0.3 a second, so a full pack lasts about 3.33 seconds.
  EXPECT_NEAR(_left, 0.7f, 0.01f);
  EXPECT_TRUE(flame->emitting);
  EXPECT_NEAR(pack->volumeTarget, 0.3f + 0.7f * 0.7f, 0.01f);
  Thrust(pack, 2.2);
  EXPECT_LT(_left, 0.05f);
  // After 3.2 seconds 1 - 0.96 = 0.04 is left: little enough to silence the engine, but not yet
  // zero, so the flames stay lit.
  EXPECT_GT(_left, 0);
  EXPECT_EQ(pack->volumeTarget, 0) << "the engine fades while the flames still burn";
  EXPECT_TRUE(flame->emitting);
  Thrust(pack, 0.2);
  EXPECT_EQ(_left, 0) << "spent";
  EXPECT_FALSE(flame->emitting);

  RunSeconds(0.45);
  // `power` counts what has been used, so 100 means empty and refilling brings it down.
  EXPECT_FLOAT_EQ(pack->power, 100) << "nothing back within half a second";
  RunSeconds(0.25);
  // 0.7 seconds have passed since the last thrust. Less the half second of rest, 0.2 seconds at
  // 250 a second bring 100 down to about 50.
  EXPECT_NEAR(pack->power, 100 - 250 * 0.2f, 5);
  RunSeconds(0.3);
  // Half a second of refilling would take off 125, so the value has to stop at zero instead of
  // going negative.
  EXPECT_EQ(pack->power, 0);
}

TEST_F(BackPacks, ABalloonPackTiesBalloonsAtItsPointsInTurnAndLetsThemGo) {
  WriteContent("templates/test_balloon.json", R"({"components": {
      "RigidBody": {"mass": 0.02, "useGravity": false}, "SphereCollider": {"radius": 0.2},
      "ConfigurableJoint": {"autoConfigureConnectedAnchor": false},
      "zvBalloonAttachment": {"connect": "."}, "zvPhysicsV2.zvBreakableObject": {"breakPoint": -1}}})");
  const auto frog = Spawn(R"({"components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {},
      "zvBalloonPack": {"targetCollider": ".", "balloon": "test_balloon", "fixlocations": ["./a", "./b", "./c"]}},
      "children": [{"name": "a", "position": [1, 0, 0]}, {"name": "b", "position": [2, 0, 0]},
                   {"name": "c", "position": [3, 0, 0]}]})");
  const auto pack = frog->Get<zvBalloonPack>();
  for (int i = 0; i < 4; ++i) pack->AddBalloon(nullptr);
  ASSERT_EQ(pack->balloons.Count(), 4);
  // The fourth balloon finds the three points used up and starts again at the first, hence x = 1
  // for index 3.
  for (const auto [index, x] : {std::pair{0, 1.0f}, {1, 2}, {2, 3}, {3, 1}}) {
    EXPECT_NEAR(pack->balloons[index]->Owner()->Position().x, x, 1e-4f) << index;
  }
  EXPECT_EQ(pack->rb, frog->Get<RigidBody>());

  const auto oldest = pack->balloons[0];
  pack->RemoveBalloon(nullptr);
  // The popped balloon is gone after the next frame, and its handle then tests false.
  RunFrames(1);
  EXPECT_FALSE(oldest) << "popped";
  EXPECT_EQ(pack->balloons.Count(), 3);

  // Copied before the release empties the pack's own list, so the balloons can still be examined
  // afterwards.
  const auto rest = pack->balloons;
  pack->RemoveAllBalloons();
  EXPECT_TRUE(pack->balloons.IsEmpty());
  RunFrames(1);
  for (const auto& balloon : rest) {
    ASSERT_TRUE(balloon) << "let go, not popped";
    EXPECT_EQ(balloon->forceFact, zvBalloonAttachment::kReleasedForce);
  }
  // Both removals must also cope with an empty pack; getting through these calls is the whole
  // check.
  pack->RemoveBalloon(nullptr);
  pack->RemoveAllBalloons();
}

}  // namespace
}  // namespace game
