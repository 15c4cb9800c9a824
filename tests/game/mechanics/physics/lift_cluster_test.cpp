/*
 * Checks an engine that holds a body at a target height and the grid of fixings that carry its
 * balloons. A control call moves the target, the engine turns the height error into a push, and
 * the physics step applies it. Most tests call these stages by hand to see them apart, and the
 * last one lets the engine run on its own. Fixings can be laid out before the engine is
 * initialised.
 */
#include "game/mechanics/physics/lift_cluster.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// A blimp of 300 kg with a balloon template and an engine, its fixings not laid out yet.
class LiftClusters : public WorldObjectTest {
 protected:
  LiftClusters() {
    blimp = Spawn(R"({"name": "blimp", "position": [0, 5, 0], "components": {
        "RigidBody": {"mass": 300, "useGravity": false}, "BoxCollider": {"size": [4, 2, 2]}},
      "children": [
        {"name": "centre", "position": [0, 0.5, 0]},
        {"name": "balloon", "active": false, "components": {"RigidBody": {"useGravity": false},
            "SphereCollider": {"radius": 0.2}, "ConfigurableJoint": {}, "zvClusterForceAttachment": {"rb": "."}}}]})");
    body = blimp->Get<RigidBody>();
    engine = blimp->Add<zvClusterForceEngine>();
    engine->targetBody = body;
    engine->clusterCenter = blimp->Find("centre");
    // The balloon is an inactive child, so it serves as a template and takes no part in the
    // physics itself.
    engine->attachment = blimp->Find("balloon")->Get<zvClusterForceAttachment>();
    engine->clusterLayers = LayerMask::All();
  }

  /// The vertical velocity change of one step at the given height error, with the body still.
  float PushAt(float below) {
    // Each push moves the body a little, so the target is set from where the body is now and its
    // speed is cleared. What is left after the step is the change from that one push.
    body->SetVelocity(kZero);
    engine->targetHeight = body->Position().y + below;
    engine->UpdateClusterForces();
    RunSteps(1);
    return body->Velocity().y;
  }

  Ref<SceneObject> blimp;
  Ref<RigidBody> body;
  Ref<zvClusterForceEngine> engine;
};

TEST_F(LiftClusters, TheLiftIsTheCubeOfTheHeightErrorAndATenthAsStrongDownward) {
  engine->InitClusterForceEngine();
  EXPECT_FLOAT_EQ(engine->targetHeight, 6) << "a metre over where it starts";
  EXPECT_TRUE(NearlyEqual(body->CenterOfMass(), {0, 0.5f, 0})) << "the cluster centre is its centre of mass";

  engine->SetEnabled(false);  // So that only the pushes asked for below are made.
  struct Case {
    float below;
    float push;
  };
  // The error is divided by a threshold of 2 m, held within -1 to 1 and cubed, then multiplied by
  // 10 upward or 1 downward. So 1 m gives 0.5^3 x 10 = 1.25, 5 m is cut to the full 10, and -1 m
  // gives -0.125.
  for (const Case test : {Case{1, 1.25f}, Case{5, 10}, Case{-1, -0.125f}, Case{-7, -1}, Case{0, 0}}) {
    EXPECT_NEAR(PushAt(test.below), test.push, 0.02f) << test.below << " m below the target";
  }
}

TEST_F(LiftClusters, ThePilotRaisesTheTargetWithinTwiceTheBandAndNeverBelowTheFloor) {
  engine->InitClusterForceEngine();
  // A kinematic body stays at 5 m, so the limits are measured against a height that does not
  // follow the target.
  body->SetKinematic(true);
  for (int step = 0; step < 10; ++step) engine->UpdateElevationForce(1);
  EXPECT_FLOAT_EQ(engine->targetHeight, 5 + 4) << "held up, the target stops 2 x threshold above the body";
  engine->minimumLevel = 3;
  for (int step = 0; step < 20; ++step) engine->UpdateElevationForce(-1);
  EXPECT_FLOAT_EQ(engine->targetHeight, 3) << "held down, it stops at the lowest level";
}

TEST_F(LiftClusters, FixingsAreLaidOutOnAGridAndTheirBalloonsWeighAHundredthOfTheBody) {
  // Steps count the gaps, not the points: two gaps across and one deep make 3 x 2 = 6 points. They
  // run from -1 to 1 and from -0.5 to 0.5 around the cluster centre, which lies 0.5 m up.
  engine->wSteps = 2;
  engine->dSteps = 1;
  engine->castWidth = 2;
  engine->castDepth = 1;
  engine->GenerateFixings();
  ASSERT_EQ(engine->fixings.Count(), 6) << "both ends of each row and column are included";
  EXPECT_TRUE(NearlyEqual(engine->fixings[0]->Owner()->LocalPosition(), {-1, 0.5f, -0.5f}));
  EXPECT_TRUE(NearlyEqual(engine->fixings[5]->Owner()->LocalPosition(), {1, 0.5f, 0.5f}));

  engine->GenerateFixings();
  // The frame lets the replaced fixings go before they are counted. Inactive ones are counted too,
  // so that leftovers cannot hide.
  RunFrames(1);
  EXPECT_EQ(blimp->GetAllInChildren<zvClusterForceFixing>(Inactive::Include).Count(), 6)
      << "a new layout replaces the old";

  for (const auto& fixing : engine->fixings) fixing->Owner()->SetActive(true);
  engine->InitClusterForceEngine();
  const auto balloon = engine->fixings[2]->attachment;
  ASSERT_TRUE(balloon);
  EXPECT_FLOAT_EQ(balloon->rb->Mass(), 3);
  EXPECT_EQ(balloon->cf->ConnectedBody(), body);
  // A hundredth of 50 kg would be 0.5 kg, so the lower limit applies. The mass is worked out again
  // on each attachment.
  body->SetMass(50);
  balloon->AttachToBody(balloon->Owner()->Position(), body);
  EXPECT_FLOAT_EQ(balloon->rb->Mass(), 1) << "never under a kilogram";

  engine->castType = zvClusterCastType::RADIAL;
  engine->GenerateFixings();
  EXPECT_TRUE(engine->fixings.IsEmpty()) << "a radial layout casts nothing";
}

TEST_F(LiftClusters, OnTheSurfaceAPointOffTheBodyGetsNoFixing) {
  engine->pickSurface = true;
  engine->wSteps = engine->dSteps = 1;
  // With one step each way there are only the four corners, here at x = -3 and 3, while the box
  // ends at -2 and 2.
  engine->castWidth = 6;  // Wider than the 4 m envelope.
  engine->castDepth = 1;
  engine->GenerateFixings();
  EXPECT_TRUE(engine->fixings.IsEmpty()) << "the corners hang in the air";
  engine->castWidth = 2;
  engine->GenerateFixings();
  ASSERT_EQ(engine->fixings.Count(), 4);
  EXPECT_NEAR(engine->fixings[0]->Owner()->LocalPosition().y, 1, 1e-3f) << "dropped onto the envelope's top";
}

TEST_F(LiftClusters, TheEngineHoldsTheBlimpOverItsMooringAndRightsIt) {
  body->useGravity = true;
  body->SetDrag(0.5f);
  body->Owner()->SetEuler({0, 0, 30});
  // The test makes no call to initialise the engine here; the frame gives it the chance to start
  // itself.
  RunFrames(1);
  RunSeconds(12);
  // It settles where the lift of a step matches gravity's pull: e^3 x 10 m/s = 9.81 m/s^2 x 0.02 s.
  const float sag = engine->threshold * std::cbrt(9.81f * Clock::kStep / engine->ascendForce);
  // With a threshold of 2 and a force of 10 the sag is 2 x cbrt(0.0196), about 0.54 m, so the body
  // rests near 5.46 m.
  EXPECT_NEAR(body->Position().y, 6 - sag, 0.05f) << "just under a metre over where it started";
  EXPECT_LT(Angle(body->Owner()->Up(), kUp), 3) << "and upright";
}

}  // namespace
}  // namespace game
