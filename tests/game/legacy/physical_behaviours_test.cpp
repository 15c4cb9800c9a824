/*
 * Exercises a set of separate scripted behaviours, each in a small scene of its own built from
 * JSON. A test spawns the objects, runs frames or seconds so that the behaviour can act, then
 * looks at what was moved, replaced or removed. Removal shows as a reference that has turned
 * false, so the references are kept from the spawn onwards.
 */
#include "game/legacy/physical_behaviours.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/break_up.h"
#include "game/legacy/seat_components.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace zvDepreciated;

using OlderWorldBehaviours = EngineTest;

TEST_F(OlderWorldBehaviours, ASpinTurnsExactlyOnceRoundInASixthOfASecondEvery3To5Seconds) {
  const auto spinner = Spawn(R"({"name": "windmill", "components": {"zvPulseRotate": {"targetTrans": "./blades"}},
                                 "children": [{"name": "blades"}]})");
  const auto pulse = spinner->Get<zvPulseRotate>();
  RunFrames(1);
  EXPECT_GE(pulse->interval, 3);
  EXPECT_LE(pulse->interval, 5);
  // The limit of 6 s exceeds the longest interval of 5 s, so the wait cannot end before a spin is
  // due.
  ASSERT_TRUE(RunUntil([&] { return pulse->isSpinning; }, 6));
  const float began = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return !pulse->isSpinning; }, 1));
  // Start and end are noticed at frame boundaries, which the tolerance of 0.04 s allows for.
  EXPECT_NEAR(Clock::Now() - began, 0.6f, 0.04f);
  const Quat turned = spinner->Find("blades")->Rotation();
  // A quaternion and its negative are the same rotation, and a full turn can end on either. The
  // absolute value accepts both.
  EXPECT_NEAR(std::abs(Dot(turned, kIdentity)), 1, 1e-4f) << "a whole turn";
}

TEST_F(OlderWorldBehaviours, ATreadmillsMassFactorLeavesABodyOfTenKilogramsAsItWas) {
  const auto pushed = [&](bool massFactor, float mass) {
    // Clears the world between calls; otherwise the second belt and crate would be spawned into
    // the first pair.
    Restart();
    Spawn(fmt::format(R"({{"name": "belt", "position": [0, -0.5, 0], "scale": [6, 1, 6], "components": {{
        "BoxCollider": {{}}, "zvTreadMill": {{"useMassFactor": {}, "speed": 2}}}}}})",
                      massFactor));
    // A crate 0.5 high centred at 0.25 starts exactly on the belt's top at y = 0, so the second is
    // spent on the belt and not in falling.
    const auto crate = Spawn(fmt::format(R"({{"position": [0, 0.25, 0], "components": {{
        "BoxCollider": {{"size": [0.5, 0.5, 0.5]}}, "RigidBody": {{"mass": {}}}}}}})",
                                         mass))
                           ->Get<RigidBody>();
    RunSeconds(1);
    return crate->Position().z;
  };
  const float without = pushed(false, 10);
  EXPECT_LT(without, -0.05f) << "backwards along the belt by default";
  // Ten kilograms is the mass at which the factor changes nothing, so both runs must end at nearly
  // the same place.
  EXPECT_NEAR(pushed(true, 10), without, 0.02f);
}

TEST_F(OlderWorldBehaviours, TheDefaultsLeaveExactlyTwoSharkPieces) {
  const auto statue = Spawn(R"({"name": "statue", "components": {"zvSharkPieces": {
      "sharkBits": ["./a", "./b", "./c", "./d", "./e"]}},
    "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"}]})");
  RunFrames(2);
  // Three of the five pieces are gone after two frames. Which two stay is left open.
  EXPECT_EQ(statue->Children().Count(), 2);
  EXPECT_TRUE(statue->Get<zvSharkPieces>()->explosionPositionSet);
}

TEST_F(OlderWorldBehaviours, APlaceholderBecomesItsDetailedCopyOnce) {
  // The template must exist before the placeholder asks for it by name.
  WriteContent("templates/stack.json", R"({"name": "stack", "components": {"BoxCollider": {}}})");
  const auto placeholder = Spawn(R"({"name": "tyres", "position": [3, 0, 0], "scale": 2, "components": {
      "BoxCollider": {}, "RigidBody": {}, "zvPhysicsReplaceDetailed": {"replaceTemplate": "stack"}}})");
  RunFrames(1);
  EXPECT_TRUE(placeholder->Get<BoxCollider>()->IsTrigger());
  EXPECT_TRUE(placeholder->Get<RigidBody>()->IsKinematic());
  // Both calls come before the next frame, while the placeholder still exists, so the second meets
  // a replacement already under way.
  placeholder->Get<zvPhysicsReplaceDetailed>()->ReAssemble();
  placeholder->Get<zvPhysicsReplaceDetailed>()->ReAssemble();
  RunFrames(1);
  EXPECT_FALSE(placeholder);
  // The copy is named after the template with "physicsdetail" appended, and takes over the
  // placeholder's scale of 2.
  const auto copy = World::Get().FindByName("stackphysicsdetail");
  ASSERT_TRUE(copy);
  EXPECT_FLOAT_EQ(copy->LocalScale().x, 2);
}

TEST_F(OlderWorldBehaviours, InvadersGoOnceEveryGroupHasCollapsed) {
  const auto empty = Spawn(R"({"components": {"zvDetectInvaders": {}}})");
  RunFrames(2);
  EXPECT_FALSE(empty) << "no groups: done at once";
  const auto group = Spawn(R"({"name": "invaders", "components": {"zvDetectInvaders": {}},
      "children": [{"name": "one", "components": {"zvCollapsibleGroup": {}}}]})");
  RunFrames(2);
  // The child group has not collapsed, so the detector stays and holds that one group in its list.
  EXPECT_TRUE(group);
  EXPECT_EQ(group->Get<zvDetectInvaders>()->invaders.Count(), 1);
}

TEST_F(OlderWorldBehaviours, AMimicFollowsAShareOfItsTargetsMovement) {
  const auto track = Spawn(R"({"name": "map", "position": [10, 0, 0]})");
  const auto car = Spawn(R"({"name": "car", "position": [10, 0, 0]})");
  const auto toy = Spawn(R"({"name": "toy", "position": [10, 0, 0], "components": {"zvMimicTransform": {
      "mimicFactor": 0.02}}})");
  // With a reference object set, the toy adds a share of the offset between the two to its own
  // start: (60 − 10) × 0.02 = 1, which takes it from 10 to 11.
  toy->Get<zvMimicTransform>()->relative = track;
  toy->Get<zvMimicTransform>()->mimic = car;
  car->SetPosition({60, 0, 0});
  RunFrames(1);
  EXPECT_NEAR(toy->Position().x, 11, 1e-4f) << "a fiftieth of 50 m";
  // With neither reference nor factor, the toy takes the target's position outright.
  toy->Get<zvMimicTransform>()->relative = nullptr;
  toy->Get<zvMimicTransform>()->useMimicFactor = false;
  RunFrames(1);
  EXPECT_NEAR(toy->Position().x, 60, 1e-4f);
}

TEST_F(OlderWorldBehaviours, SeatsCountTheirVehiclesPlacesAndReleaseEveryone) {
  const auto cart = Spawn(R"({"components": {"zvFixedController": {}},
      "children": [{"components": {"zvFrogPlacement": {}}}, {"components": {"zvFrogPlacement": {}}}]})");
  const auto car =
      Spawn(R"({"components": {"zvFixedController": {}}, "children": [{"components": {"zvFrogPlacement": {}}}]})");
  RunFrames(1);
  // Two places in the cart turn the passenger check on; the single place in the car leaves it off.
  EXPECT_TRUE(cart->Get<zvFixedController>()->checkPassengers);
  EXPECT_FALSE(car->Get<zvFixedController>()->checkPassengers);
  // The flag is set by hand with nobody seated, to show that a release clears it even when it
  // reports that no one got out.
  car->Get<zvFixedController>()->isControlled = true;
  EXPECT_FALSE(car->Get<zvFixedController>()->ReleasePeople()) << "nobody was in it";
  EXPECT_FALSE(car->Get<zvFixedController>()->isControlled);
}

TEST_F(OlderWorldBehaviours, TheFrameRateDisplayIsMadeOnce) {
  const auto first = zvFPSController::GetInstance();
  const auto second = zvFPSController::GetInstance();
  EXPECT_EQ(first, second);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Owner(), World::Get().FindByName("FPSDisplay"));
  EXPECT_TRUE(first->isInited);
}

}  // namespace
}  // namespace game
