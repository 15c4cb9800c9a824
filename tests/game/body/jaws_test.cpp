/*
 * Moves, snaps and closes a pair of jaws without an avatar or water around them. The fixture hangs
 * the jaws next to an empty mouth, and its detector counts sweeps without reporting hits, so
 * timing is tested through Bite and catching through JawImpact with hits made by hand.
 */
#include "game/body/physiology/jaws.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/ballistics/shark_jaw_impact_detection.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A detector that only counts the bites that it is asked to sweep.
class CountingDetector : public zvSharkJawImpactDetection {
  ZV_TYPE(CountingDetector, zvSharkJawImpactDetection);

 public:
  int sweeps = 0;
  void ProcessImpacts(const List<int>& /*ignoreIds*/, const Vec3& /*origin*/, const Vec3& /*direction*/,
                      float /*distance*/) override {
    // The base class is not called, so no sweep hits anything and the jaws stay free to bite
    // again.
    ++sweeps;
  }
};

ZV_DESCRIBE(CountingDetector, "") {}

class Jaws : public EngineTest {
 protected:
  Jaws() {
    const auto head = Spawn(R"({"children": [{"name": "mouth"}, {"name": "jaws", "components": {
      "CountingDetector": {}, "zvCharacterJaws": {"jawImpact": ".", "fixedPoint": "."}}}]})");
    jaws = head->Find("jaws")->Get<zvCharacterJaws>();
    mouth = head->Find("mouth");
    // Has to run before the tests: the mouth is a sibling that no field names, and hasMouth is
    // expected to be set after this call.
    jaws->AssignToRig(nullptr);
  }

  /// A flesh-less hit on a loose body.
  static zvBallisticImpact HitOn(const Ref<RigidBody>& body) {
    zvBallisticImpact impact;
    impact.receiverComponent = body;
    // Static, because the impact carries a bare pointer to it that is used after this function has
    // returned.
    static struct : zvIBallistics {
      void BallisticImpact(const zvBallisticImpact&, float) override {}
      std::string GetImpactName() override { return ""; }
      Ref<SceneObject> ballisticImpactParent() override { return nullptr; }
      Ref<zvObject> obj() override { return nullptr; }
    } receiver;
    impact.receiver = &receiver;
    impact.body = body;
    return impact;
  }

  Ref<zvCharacterJaws> jaws;
  Ref<SceneObject> mouth;
};

TEST_F(Jaws, AnAttackSnapsTheMouthOpenAndShutOncePerBite) {
  ASSERT_TRUE(jaws->hasMouth);
  jaws->SetState(zvCharacterJawState::ATTACK);
  // A bite opens and shuts within half a second: the mouth is widest at 0.25 s and closed at 0.5
  // s.
  RunSeconds(0.25);
  jaws->ProcessUpdate(nullptr);
  EXPECT_NEAR(mouth->LocalEuler().z, jaws->open, 2);
  RunSeconds(0.25);
  jaws->ProcessUpdate(nullptr);
  EXPECT_NEAR(mouth->LocalEuler().z, jaws->closed, 2);
}

TEST_F(Jaws, ASecondBiteSoonAfterTheFirstDoesNothing) {
  const auto detector = jaws->Get<CountingDetector>();
  jaws->Bite();
  EXPECT_EQ(detector->sweeps, 0) << "the timer starts at the first try";
  RunSeconds(0.5);
  jaws->Bite();
  RunSeconds(0.2);
  // Only 0.2 s after the last sweep, so it is refused. It must not restart the timer either: the
  // next try, 0.4 s after that sweep, goes through.
  jaws->Bite();
  EXPECT_EQ(detector->sweeps, 1);
  RunSeconds(0.2);
  jaws->Bite();
  EXPECT_EQ(detector->sweeps, 2);
}

TEST_F(Jaws, TheyCatchLightBodiesThatNoOtherJawsHold) {
  const auto heavy = Spawn(R"({"components": {"RigidBody": {"mass": 100}}})")->Get<RigidBody>();
  const auto held =
      Spawn(R"({"components": {"RigidBody": {"mass": 5}, "zvJawTarget": {"inUse": true}}})")->Get<RigidBody>();
  const auto fish = Spawn(R"({"components": {"RigidBody": {"mass": 5}}})")->Get<RigidBody>();
  // One is refused for its mass of 100, the other for its target being in use although it weighs
  // as little as the fish.
  for (const auto& body : {heavy, held}) jaws->JawImpact(HitOn(body));
  EXPECT_FALSE(jaws->hasTargetBody);
  jaws->JawImpact(HitOn(fish));
  EXPECT_TRUE(jaws->hasTargetBody);
  EXPECT_EQ(jaws->jawState, zvCharacterJawState::BITE);
  // The fish was spawned without a zvJawTarget, so the catch itself added one and marked it, which
  // keeps other jaws off.
  EXPECT_TRUE(fish->Get<zvJawTarget>()->inUse);
}

}  // namespace
}  // namespace game
