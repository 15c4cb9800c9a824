/*
 * Runs the showroom scene until its walking frog has come round, checking the feet on the way, and
 * then looks at the reaching and the sleeping frog.
 */
#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace engine {
namespace {

using ShowroomFrogsTest = EngineTest;

TEST_F(ShowroomFrogsTest, TheyWalkOverStepsReachAndLie) {
  OpenScene("Showroom");
  const Ref<SceneObject> frogs = World::Get().FindByName("frogs");
  const Ref<SceneObject> walker = frogs->Find("walker");
  const Vec3 start = walker->Position();
  float highestFoot = 0;
  const auto isHomeAgain = [&] {
    // RunUntil calls this again and again, so the feet are checked throughout the walk and not
    // just at its end.
    for (const FittedLeg& leg : walker->Get<GroundFitter>()->Legs()) {
      EXPECT_GT(leg.foot->Position().y, leg.hit.point.y);
      highestFoot = std::max(highestFoot, leg.rise);
    }
    // The walker is at its start to begin with, so without the clock this would be true at once.
    return Clock::Now() > 1 && Distance(walker->Position(), start) < 0.05f;
  };
  EXPECT_TRUE(RunUntil(isHomeAgain, 8));
  EXPECT_NEAR(highestFoot, 0.24f, 0.01f);

  const Ref<SceneObject> hand = frogs->Find("reacher")->Get<Animator>()->Bone(HumanBone::RightHand);
  EXPECT_LT(Distance(hand->Position(), frogs->Find("apple/grip")->Position()), 0.01f);
  EXPECT_NEAR(frogs->Find("sleeper/**/frogBone_Head")->Position().y, 0.25f, 0.2f);
  Picture("showroom_frogs");
}

}  // namespace
}  // namespace engine
