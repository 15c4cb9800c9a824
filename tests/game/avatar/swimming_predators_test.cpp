/*
 * Checks how the shark's and the alligator's limp controllers steer, push and bite, using frogs as
 * bodies so that the rig stays the same. The constructor writes the content that ties a frog to
 * each controller, Limp spawns such a frog and returns its active controller, and the tests write
 * a target into the controller's input and call one pass by hand. Steering results are read back
 * from input().move at once, while the lunge needs a physics step before it shows in the head's
 * velocity.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/ragdoll/swimming_ragdoll_avatar_controller.h"
#include "game/body/limb.h"
#include "game/body/physiology/jaws.h"
#include "game/body/ragdoll.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Frogs on a street whose limp controller is a shark's or an alligator's, and nobody drives them: each test calls the
/// passes it looks at.
class SwimmingPredators : public EngineTest {
 protected:
  SwimmingPredators() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}}})");
    // Three files form a chain for each kind: the avatar template test_Shark names the library
    // avatar/test_Shark_controllers, whose ragdoll_controller entry names the template
    // avatar/controllers/test_Shark, which holds the zvSharkRagdollAvatarController. A change to
    // one of these names must be made in the file that refers to it too. Doubled braces come out
    // of fmt::format as single ones.
    for (const std::string_view kind : {"Shark", "Alligator"}) {
      WriteContent(fmt::format("templates/avatar/controllers/test_{}.json", kind),
                   fmt::format(R"({{"components": {{"zv{}RagdollAvatarController": {{"mainRig": "frog_ragdoll",
                       "cameraFile": "follow_avatar_ragdoll"}}}}}})",
                               kind));
      WriteContent(fmt::format("data/avatar/test_{}_controllers.json", kind),
                   fmt::format(R"({{"type": "zvAvatarControllerLibrary", "fileList": [
                       {{"id": "ragdoll_controller", "filePrefab": "avatar/controllers/test_{}"}}]}})",
                               kind));
      WriteContent(fmt::format("templates/avatar/test_{}.json", kind),
                   fmt::format(R"({{"template": "avatar/frog", "set": {{"zvAvatarControllerManager":
                       {{"controllerLibrary": "avatar/test_{}_controllers"}}}}}})",
                               kind));
    }
  }

  /// A frog lying limp on the street under `kind`'s controller.
  template <class Controller>
  Ref<Controller> Limp(std::string_view kind, const Vec3& at) {
    const auto avatar = Instantiate(Load<zvAvatar>(fmt::format("avatar/test_{}", kind)), at, kIdentity);
    avatar->Init();
    EXPECT_TRUE(avatar->ActivateWithController("ragdoll_controller"));
    // Gives the ragdoll time to come down on the street, so that later passes start from a body at
    // rest rather than one in free fall.
    RunSeconds(1.5);
    // The result is null if the active controller is of another class, which is why most tests
    // assert it before use.
    return avatar->controllerManager()->activeController.As<Controller>();
  }
};

TEST_F(SwimmingPredators, TheSharkAimsAboveNearPreyLevelAtFortyMetresAndBelowFarOnes) {
  const auto shark = Limp<zvSharkRagdollAvatarController>("Shark", kZero);
  ASSERT_TRUE(shark);
  // The rise follows (40 - distance) / 20, held between -1 and 1: 30 m gives 0.5, 50 m gives -0.5,
  // while 10 m would give 1.5 and is cut to 1, and 80 m would give -2 and is cut to -1.
  const struct { float distance, rise; } cases[] = {{10, 1}, {20, 1}, {30, 0.5f}, {40, 0}, {50, -0.5f}, {80, -1}};
  for (const auto& [distance, rise] : cases) {
    // Read anew for each case, with no frame run before the check, so the offset to the target is
    // exactly the case's distance.
    const Vec3 head = shark->ragdoll()->headLimb->GetPosition();
    shark->input().targetDestination = head + Vec3(0, 0, distance);
    shark->UpdateMovementInput();
    const Vec3 expected = Normalized(Vec3(0, rise, distance));
    EXPECT_LT(Distance(shark->input().move, expected), 1e-3f) << distance;
  }
}

TEST_F(SwimmingPredators, TheAlligatorDivesTowardAPointUnderAFarTargetAndSlowsNearOne) {
  const auto alligator = Limp<zvAlligatorRagdollAvatarController>("Alligator", kZero);
  ASSERT_TRUE(alligator);
  EXPECT_EQ(alligator->localHeadForward, kForward) << "its head points along z, a shark's along x";
  for (const float distance : {5.f, 10.f, 20.f, 60.f}) {
    const Vec3 core = alligator->ragdoll()->coreLimb->GetPosition();
    alligator->input().targetDestination = core + Vec3(distance, 0, 0);
    alligator->UpdateMovementInput();
    // Speed and depth shrink together below 20 m. At 5 m, s is 0.25, so the aim is 5 m under the
    // target and the move is 0.25 long, pointing 45 degrees down; at 60 m, s is 1 and the aim is
    // 20 m under it, a much flatter dive at full strength.
    const float s = std::min(distance / 20, 1.f);
    const Vec3 expected = s * Normalized(Vec3(distance, -20 * s, 0));
    EXPECT_LT(Distance(alligator->input().move, expected), 1e-3f) << distance;
  }
}

TEST_F(SwimmingPredators, OutOfTheWaterBothSteerAtFourAndTheStrikeDistanceGrowsWithTheRig) {
  const auto shark = Limp<zvSharkRagdollAvatarController>("Shark", kZero);
  const auto alligator = Limp<zvAlligatorRagdollAvatarController>("Alligator", {5, 0, 0});
  for (const Ref<zvSwimmingRagdollAvatarController> predator :
       {shark.As<zvSwimmingRagdollAvatarController>(), alligator.As<zvSwimmingRagdollAvatarController>()}) {
    ASSERT_TRUE(predator);
    EXPECT_EQ(predator->moveStrength(), 4) << "on the street";
    EXPECT_EQ(predator->_strikeDistance(), 30) << "no rig options";
  }
  const auto options = MakeAsset<zvRigOptions>();
  options->physicalScale = 1.5f;
  shark->rigManager->rigOptions = options;
  // The base distance of 30 times the physical scale of 1.5; without rig options it counted as a
  // scale of 1.
  EXPECT_EQ(shark->_strikeDistance(), 45);
}

TEST_F(SwimmingPredators, TheJawsAttackWithinStrikeDistanceAndTheSharkLungesOnlyCloseAndNotTooOften) {
  const auto shark = Limp<zvSharkRagdollAvatarController>("Shark", kZero);
  ASSERT_TRUE(shark);
  shark->jaws = Spawn(R"({"name": "mouth", "components": {"zvCharacterJaws": {}}})")->Get<zvCharacterJaws>();
  const auto avatar = shark->Owner()->GetInParents<zvAvatar>();
  const Ref<RigidBody> head = shark->ragdoll()->headLimb->body();
  const float unscaled = shark->ragdoll()->unscaledMass();
  // One physics pass with the prey `distance` metres off, level with the head; the head's change of speed from it.
  const auto pass = [&](float distance) {
    shark->input().targetDestination = shark->ragdoll()->headLimb->GetPosition() + Vec3(distance, 0, 0);
    const float before = head->Velocity().x;
    // The pass is called by hand and its push reaches the velocity in the physics step that
    // follows, so the speed is read before the one and after the other.
    shark->ProcessPhysics(avatar);
    RunSteps(1);
    return head->Velocity().x - before;
  };

  pass(50);
  EXPECT_EQ(shark->jaws->jawState, zvCharacterJawState::OPEN) << "beyond 30 m";
  pass(10);
  EXPECT_EQ(shark->jaws->jawState, zvCharacterJawState::ATTACK) << "within 30 m";
  EXPECT_EQ(shark->strikeInterval, 3) << "not within 9 m: no lunge yet";

  // Within lunge reach the stop watch starts, so the first lunge waits out a full interval.
  pass(8);
  EXPECT_EQ(shark->strikeInterval, 3);
  // Just over the starting interval of 3 s, so the next pass within 9 m may lunge.
  RunSeconds(3.1);
  const float lunge = pass(8);
  EXPECT_GE(shark->strikeInterval, 2.5f) << "a new wait is drawn";
  EXPECT_LE(shark->strikeInterval, 5);
  // The ratio of the masses scales the bound to the rig: with both equal, the head must gain more
  // than 2 m/s along x from this one pass.
  EXPECT_GT(lunge, 10 * unscaled / shark->ragdoll()->mass() * 0.2f) << "a lunge is a hard push toward the prey";
  const float drawn = shark->strikeInterval;
  // Shorter than the smallest wait that can be drawn, 2.5 s, so no lunge is due whatever the draw
  // was. A lunge would draw again and so change strikeInterval.
  RunSeconds(2);
  pass(8);
  EXPECT_EQ(shark->strikeInterval, drawn) << "not again within 2.5 s";
}

}  // namespace
}  // namespace game
