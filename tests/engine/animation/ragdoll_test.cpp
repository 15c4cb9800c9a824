/*
 * Checks the ragdoll frog's masses as they are set up, then drops it from a height of 3 at several
 * tilts and simulates 400 steps for each. Joints are watched during the fall, while speed and the
 * skin's bounds are judged at the end.
 */
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using FrogRagdollTest = EngineTest;

TEST_F(FrogRagdollTest, ItsMassesSuitItsJoints) {
  const Ref<SceneObject> frog = Spawn(R"({"template": "characters/frog_ragdoll"})");
  float total = 0;
  for (const Ref<RigidBody>& limb : frog->GetAllInChildren<RigidBody>()) total += limb->Mass();
  EXPECT_NEAR(total, 70, 0.01f);
  for (const Ref<Joint>& joint : frog->GetAllInChildren<Joint>()) {
    // Joints grow unstable when a light body has to hold a much heavier one: a limb of 2 may be
    // joined to one of 8, but not of 9.
    EXPECT_LE(joint->ConnectedBody()->Mass() / joint->Get<RigidBody>()->Mass(), 4) << joint->Name();
  }
}

TEST_F(FrogRagdollTest, ItFallsInOnePieceWithOneWayHingesAndComesToRest) {
  Spawn(R"({"components": {"BoxCollider": {"center": [0, -1, 0], "size": [40, 2, 40]}}})");
  for (const Vec3 tilt : {Vec3(20, 0, 0), Vec3(-30, 0, 10), Vec3(0, 0, 70), Vec3(170, 0, 0)}) {
    SCOPED_TRACE(fmt::format("{}", tilt));
    const Ref<SceneObject> frog = Instantiate(Load<SceneObject>("characters/frog_ragdoll"), {0, 3, 0}, FromEuler(tilt));
    const auto bone = [&](std::string name) { return frog->Find("**/frogBone_" + name); };
    float mostBackwards = 0;
    for (int step = 0; step < 400; ++step) {
      RunSteps(1);
      for (const std::string side : {"Left", "Right"}) {
        // Turns the direction in which the straight limb points by the bone's local rotation, so z
        // tells which way the hinge has bent.
        const Vec3 shin = bone(side + "Shin")->LocalRotation() * kDown;
        const Vec3 forearm = bone(side + "Forearm")->LocalRotation() * (side == "Left" ? kLeft : kRight);
        // Knees bend wrongly towards +z and elbows towards -z, hence the sign. Keeping the maximum
        // catches a joint that gives way for one step only; the limit below is about 0.42.
        mostBackwards = std::max({mostBackwards, shin.z, -forearm.z});
      }
    }
    EXPECT_LT(mostBackwards, std::sin(Radians(25)));
    for (const Ref<RigidBody>& limb : frog->GetAllInChildren<RigidBody>()) {
      EXPECT_LT(Length(limb->Velocity()), 0.05f) << limb->Name();
    }
    const Bounds skin = frog->Find("body")->Get<SkinnedMeshRenderer>()->WorldBounds();
    EXPECT_TRUE(skin.Contains(bone("Hips")->Position()));
    EXPECT_LT(skin.Max().y, 1.1f);
    EXPECT_LT(Length(skin.Size()), 3);
    Destroy(frog);
  }
}

}  // namespace
}  // namespace engine
