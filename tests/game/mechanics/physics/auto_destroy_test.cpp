/*
 * Lets debris come to rest on the ground, then checks that a loose piece sinks away in time while
 * a jointed one stays and an object without a body goes at once.
 */
#include "game/mechanics/physics/auto_destroy.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class AutoDestroy : public WorldObjectTest {
 protected:
  /// A crate's piece resting on the ground, told to clear itself away.
  Ref<SceneObject> Debris(const Vec3& position) {
    const auto piece = Spawn(R"({"components": {"RigidBody": {"mass": 2}, "BoxCollider": {"size": [0.4, 0.4, 0.4]}}})");
    piece->SetPosition(position);
    return piece;
  }
};

TEST_F(AutoDestroy, RestingDebrisSinksAndGoesButHeldDebrisStays) {
  AddGround();
  const auto loose = Debris({0, 0.3f, 0});
  const auto held = Debris({3, 0.3f, 0});
  held->Add<FixedJoint>();
  RunSeconds(2);
  ASSERT_TRUE(loose->Get<RigidBody>()->IsSleeping());
  // Added only once the piece sleeps, so the 8 s below cover the waiting checks and not the fall.
  // At a height of 0.2, half its size of 0.4, it has not begun to sink.
  loose->Add<zvAutoDestroy>();
  held->Add<zvAutoDestroy>();
  const auto bare = SceneObject::Create("no body");
  bare->Add<zvAutoDestroy>();
  RunFrames(2);
  EXPECT_FALSE(bare) << "without a body it goes at once";

  RunSeconds(8);
  EXPECT_TRUE(loose) << "three sleeping checks come first";
  EXPECT_NEAR(loose->Position().y, 0.2f, 0.05f);
  RunSeconds(8);
  EXPECT_FALSE(loose) << "it sank through the ground and went";
  EXPECT_TRUE(held) << "a piece held by a joint stays";
}

}  // namespace
}  // namespace game
