/*
 * Checks how much of an upward push a limp frog takes, lying on the street and in mid-air. The
 * lying frog settles for two seconds; then its limbs' velocities are overwritten and FartLift is
 * asked without stepping the physics, so only speed and push differ between the cases.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/ragdoll/ragdoll_avatar_controller.h"
#include "game/body/limb.h"
#include "game/body/ragdoll.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog of 70 kg gone limp, nobody driving it, over a street.
class RagdollFart : public EngineTest {
 protected:
  RagdollFart() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
  }

  Ref<zvRagdollAvatarController> LimpFrog(const Vec3& position) {
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), position, kIdentity);
    avatar->Init();
    // A failure is recorded but does not stop the test, so the cast below still runs on whichever
    // controller is active.
    EXPECT_TRUE(avatar->ActivateWithController("ragdoll_controller"));
    return avatar->controllerManager()->activeController.As<zvRagdollAvatarController>();
  }
  static void SetRise(const Ref<zvRagdollAvatarController>& limp, float speed) {
    for (const auto& limb : limp->ragdoll()->limbs) {
      if (const auto body = limb->body()) body->SetVelocity(kUp * speed);
    }
  }
};

TEST_F(RagdollFart, APushLiftsTheBodyOnlyOffWhatItLiesOnAndAtMostAMetreAndAHalf) {
  const auto lying = LimpFrog({0, 0.3f, 0});
  RunSeconds(2);
  const float mass = lying->ragdoll()->mass();
  ASSERT_NEAR(mass, 70, 0.01f);
  const float mostRise = std::sqrt(2 * 9.81f * 1.5f);  // Metres a second.
  struct Case {
    const char* what;
    float risingAt;  ///< Metres a second, the whole body.
    float push;      ///< Newton seconds.
    float lift;
  };
  // Speed at the moment of the push shifts the limit: rising at 4 m/s leaves 70 * 1.42, about 100,
  // while falling at 3 m/s allows 70 * 8.42, about 590.
  const Case cases[] = {
      {"a plain fart at rest is whole", 0, 300, 300},
      {"a loud one at rest lifts 1.5 m", 0, 1200, mass * mostRise},
      {"rising, it tops the speed up", 4, 300, mass * (mostRise - 4)},
      {"rising faster, nothing", 6, 1200, 0},
      {"falling onto it, a loud one takes up the fall", -3, 1200, mass * (mostRise + 3)},
  };
  for (const Case& c : cases) {
    SetRise(lying, c.risingAt);
    EXPECT_NEAR(lying->FartLift(c.push), c.lift, 0.5f) << c.what;
  }

  // No frame runs after this, so the frog is still 10 m up when asked.
  const auto high = LimpFrog({5, 10, 0});
  EXPECT_FALSE(high->LiesOnSomething());
  EXPECT_EQ(high->FartLift(300), 0) << "in the air a fart pushes nothing";
  EXPECT_TRUE(lying->LiesOnSomething()) << "its own limbs are not what it lies on, the street is";
}

}  // namespace
}  // namespace game
