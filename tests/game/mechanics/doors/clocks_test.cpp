/*
 * Checks a wall clock that shows a fixed time and a sun clock whose hand is a physics body. The
 * sun clock reads its time from the hand's angle, and its switch decides whether the hand is
 * locked or driven. The cogs follow the hand by their own ratio.
 */
#include "game/mechanics/doors/clocks.h"
#include "engine/physics/rigid_body.h"
#include "game/body/pose/auto_animation_component.h"
#include "game/mechanics/doors/switch.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Clocks : public WorldObjectTest {
 protected:
  // Set in the constructor so that it is in place before SetUp runs.
  Clocks() { framesPerSecond = 50; }

  /// A sun clock whose hand turns freely about the vertical, with one cog turning twice as fast.
  Ref<zvSunClockSystem> SunClock(const Ref<zvSwitch>& sw) {
    // With its position and two rotation axes frozen, the hand can only turn about the vertical.
    const auto hand = Spawn(R"({"name": "hand", "components": {
        "RigidBody": {"useGravity": false, "frozen": ["Position", "RotationX", "RotationZ"]},
        "BoxCollider": {"size": [0.2, 0.1, 2]}, "zvClockHandBody": {}}})");
    const auto root = SceneObject::Create("sun clock");
    // The root stays inactive until body, switch and cogs are assigned, so the clock does not wake
    // half wired.
    root->SetActive(false);
    const auto clock = root->Add<zvSunClockSystem>();
    clock->body = hand->Get<zvClockHandBody>();
    clock->controllerSwitch = sw;
    clock->cogs.Add({SceneObject::Create("cog", root), 2});
    root->SetActive(true);
    return clock;
  }
};

TEST_F(Clocks, AWallClockShowsNoon) {
  const auto clock = Spawn(R"({"components": {"zvAutoAnimation": {}, "zvWallClock": {}},
                               "children": [{"name": "big", "rotation": [0, 0, 33]}, {"name": "little"}]})");
  const auto wall = clock->Get<zvWallClock>();
  wall->bigHand = clock->Find("big");
  wall->littleHand = clock->Find("little");
  RunSeconds(1);
  // Adding 0.5 before the remainder keeps angles on both sides of zero together: 359.99 and 0.01
  // both come out near 0.5.
  EXPECT_NEAR(std::fmod(wall->bigHand->LocalEuler().z + 0.5f, 360.0f), 0.5f, 1e-2f);
  EXPECT_NEAR(std::fmod(wall->littleHand->LocalEuler().z + 0.5f, 360.0f), 0.5f, 1e-2f);
}

TEST_F(Clocks, ALockedHandOnlyTurnsWhenPushedAndAReleasedOneIsDrivenAtHalfADegreeASecond) {
  const auto sw = SceneObject::Create("clock switch")->Add<zvSwitch>();
  const auto clock = SunClock(sw);
  RunFrames(2);
  ASSERT_TRUE(clock->isLocked);
  const auto hand = clock->body->body();
  EXPECT_EQ(hand->AngularDrag(), 600);
  // Time is a fraction of the day, so noon is 0.5.
  EXPECT_NEAR(clock->currentTime, 0.5f, 1e-4f) << "set from noon";
  hand->AddTorque(kUp * 50.0f, ForceMode::VelocityChange);
  RunSeconds(1);
  const float pushed = clock->body->Owner()->LocalEuler().y;
  EXPECT_GT(pushed, 2) << "heavily damped, yet it gives";
  // A full turn of the hand is half a day, hence 720 degrees to a day: 36 degrees would add 0.05.
  EXPECT_NEAR(clock->currentTime, 0.5f + pushed / 720, 1e-4f);
  RunSeconds(1);
  EXPECT_NEAR(clock->body->Owner()->LocalEuler().y, pushed, 0.5f) << "and stops where it was pushed";

  // Switching off unlocks the hand, which drops the heavy damping of 600.
  sw->SetOff();
  EXPECT_NEAR(hand->AngularDrag(), 0.1f, 1e-6f);
  const float released = clock->body->Owner()->LocalEuler().y;
  RunSeconds(10);
  // Ten seconds at half a degree a second make 5 degrees.
  EXPECT_NEAR(clock->body->Owner()->LocalEuler().y - released, 5, 0.3f);
  EXPECT_NEAR(clock->cogs[0].cog->LocalEuler().y, std::fmod(clock->body->Owner()->LocalEuler().y * 2, 360.0f), 0.5f);
}

}  // namespace
}  // namespace game
