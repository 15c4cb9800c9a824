/*
 * Steers a free body toward a target with a pull that grows from nothing after the pick-up, and
 * jumps it there when the target is too far away. The fixture prepares the prop and resets the
 * ramp, and the tests then let time pass and call UpdatePlacement themselves.
 */
#include "engine/physics/rigid_body.h"
#include "game/props/physics/prop_placement_physics.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A free prop body and a target for it to be steered to.
class PropPlacement : public EngineTest {
 protected:
  PropPlacement() {
    // Gravity is off, so the velocity measured later comes from the placement alone.
    placement = Spawn(R"({"position": [0, 10, 0], "components": {"RigidBody": {"useGravity": false},
                          "SphereCollider": {"radius": 0.1}, "zvPropPlacementPhysics": {}}})")
                    ->Get<zvPropPlacementPhysics>();
    target = Spawn(R"({"name": "target", "position": [0.5, 10, 0]})");
    RunFrames(1);
    placement->PrepareProp();
    placement->ResetPotential();
  }

  Ref<zvPropPlacementPhysics> placement;
  Ref<SceneObject> target;
};

TEST_F(PropPlacement, APlacedPropIsPulledHarderAsTheRampRises) {
  placement->UpdatePlacement(target);
  EXPECT_LT(placement->potential, 0.1f) << "just after the pick-up";
  EXPECT_LT(Length(placement->body->Velocity()), 1) << "metres a second: hardly pulled yet";
  // By now the ramp has run out, so the potential must be exactly 1.
  RunSeconds(1.1);
  placement->UpdatePlacement(target);
  EXPECT_EQ(placement->potential, 1);
  EXPECT_GT(placement->body->Velocity().x, 1) << "pulled toward the target";
}

TEST_F(PropPlacement, ATargetBeyondTheLimitIsReachedAtOnce) {
  RunSeconds(1.1);
  target->SetPosition({5, 10, 0});
  placement->lerpSpeed = 1000;  // the smoothed goal reaches the target in one step
  placement->UpdatePlacement(target);
  // No frame runs after the update, so the body must have been moved directly rather than by its
  // velocity.
  EXPECT_LT(Distance(placement->body->Position(), target->Position()), 1e-3f);
}

}  // namespace
}  // namespace game
