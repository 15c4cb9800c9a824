/*
 * Checks joints by building a few bodies, stepping the simulation and comparing poses, velocities
 * or the joint's own force with figures worked out beforehand. Many tests give the joint no
 * connected body, which ties its body to the world where it stands. A Ref to a joint that has
 * broken reads as null, and the tests use that to tell whether it held. Settings are made before
 * the steps that depend on them, and several tests then change a body, a motion or a limit in play
 * to see that the joint follows.
 */
#include "physics_test.h"
#include "support/test_ragdoll.h"

namespace engine {
namespace {

using JointTest = PhysicsTest;

// Measures how far a joint has come apart: the distance between its two anchors in world space, 0
// when it holds perfectly. The joint must have a connected body, since that is dereferenced.
float Gap(const Joint& joint) {
  return Distance(joint.Owner()->PointToWorld(joint.anchor),
                  joint.ConnectedBody()->Owner()->PointToWorld(joint.ConnectedAnchor()));
}

TEST_F(JointTest, PendulumKeepsItsPeriod) {
  constexpr float kLength = 2;
  const Ref<RigidBody> bob = Ball(kDown * kLength, 0.1f);
  bob->sleepThreshold = 0;
  const Ref<HingeJoint> hinge = bob->GetOrAdd<HingeJoint>();
  // The anchor is in the ball's own scaled space: 2 / 0.1 is 20 units up, which the scale of 0.1
  // turns into 2 m, so the pivot is the world origin.
  hinge->anchor = kUp * (kLength / 0.1f);
  // A small push keeps the swing to about 0.4 / sqrt(9.81 * 2) = 0.09 radians, where the
  // small-angle formula below holds.
  bob->SetVelocity({0, 0, 0.4f});
  // Each pass is one full period: the bob leaves towards positive z, the first wait ends as it
  // crosses below 0, the second as it comes back above.
  for (int swing = 0; swing < 3; ++swing) {
    ASSERT_TRUE(RunUntil([&] { return bob->Position().z < 0; }));
    ASSERT_TRUE(RunUntil([&] { return bob->Position().z > 0; }));
  }
  EXPECT_NEAR(Clock::Now() / 3, 2 * kPi * std::sqrt(kLength / kG), 0.02f);
}

TEST_F(JointTest, WeightBreaksAJointJustAboveItsLimits) {
  // The weight is 98.1 N and hangs from an anchor 0.5 m to its side, so the joint also bears a
  // torque of 0.5 * 98.1 = 49 N m. Each case puts one limit just under or over its load and leaves
  // the other infinite.
  constexpr float kWeight = 10 * kG;
  const struct {
    float force, torque;
    bool breaks;
  } cases[] = {{0.98f * kWeight, kInfinity, true},
               {1.02f * kWeight, kInfinity, false},
               {kInfinity, 0.48f * kWeight, true},
               {kInfinity, 0.52f * kWeight, false}};
  for (float z = 0; const auto& [force, torque, breaks] : cases) {
    const Ref<RigidBody> weight = Crate({0, 0, z += 3});
    weight->SetMass(10);
    const Ref<Witness> witness = weight->GetOrAdd<Witness>();
    const Ref<Joint> joint = weight->GetOrAdd<FixedJoint>();
    joint->anchor = {0.5f, 0, 0};
    joint->breakForce = force;
    joint->breakTorque = torque;
    RunSteps(30);
    EXPECT_EQ(!joint, breaks) << z;
    EXPECT_EQ(weight->Position().y < -1, breaks);
    ASSERT_EQ(witness->breaks.size(), breaks ? 1u : 0u);
    // A broken joint can no longer be asked for its force, so that case reads what JointBroke
    // reported. Both are the weight carried, even where the torque limit was the one that gave.
    EXPECT_NEAR(breaks ? witness->breaks[0] : Length(joint->CurrentForce()), kWeight, 2);
  }
}

TEST_F(JointTest, AHangingWeightMayChangeItsMass) {
  const Ref<RigidBody> weight = Crate(kZero);
  const Ref<Joint> joint = weight->GetOrAdd<FixedJoint>();
  joint->anchor = {0, 0.5f, 0};
  // The limit of 392.4 N lies between the 294.3 N of 30 kg and the 490.5 N of 50 kg, so the first
  // change of mass holds and the second breaks the joint.
  joint->breakForce = 40 * kG;
  RunSteps(10);
  weight->SetMass(30);
  RunSteps(30);
  EXPECT_NEAR(Length(joint->CurrentForce()), 30 * kG, 2);
  EXPECT_CLOSE(weight->Position(), kZero, 0.01f);
  weight->SetMass(50);
  RunSteps(2);
  EXPECT_FALSE(joint);
}

TEST_F(JointTest, TinyLimitRemovesEvenAnUnloadedJoint) {
  const Ref<RigidBody> body = Crate(kZero);
  // Gravity does not move a kinematic body, so its joints bear no load, yet limits of 0 and 0.001
  // must remove them within one step. The third joint keeps its default limits and stays.
  body->SetKinematic(true);
  body->Owner()->Add<FixedJoint>()->breakForce = 0;
  body->Owner()->Add<ConfigurableJoint>()->breakTorque = 0.001f;
  const Ref<Joint> kept = body->Owner()->Add<FixedJoint>();
  RunSteps(1);
  EXPECT_EQ(body->GetAll<Joint>(), List<Ref<Joint>>{kept});
}

TEST_F(JointTest, AWeightSwingsAlikeFromAWalkedHookWhetherTheHookMeetsThingsOrNot) {
  // A hook that meets nothing, like a standing frog's limb holding a prop, still pulls from each place on its way.
  std::vector<Ref<RigidBody>> hooks, weights;
  for (const bool detects : {true, false}) {
    const Vec3 start{0, 3, detects ? 0.0f : 10.0f};
    const Ref<RigidBody> hook = Crate(start, Vec3(0.2f));
    hook->SetKinematic(true);
    hook->SetDetectCollisions(detects);
    const Ref<RigidBody> weight = Crate(start + kDown, Vec3(0.4f));
    weight->sleepThreshold = 0;
    const Ref<CharacterJoint> joint = weight->GetOrAdd<CharacterJoint>();
    // At the weight's scale of 0.4, 2.5 units are 1 m, which puts the pivot at the hook's centre.
    joint->anchor = kUp * 2.5f;
    joint->SetConnectedBody(hook);
    hooks.push_back(hook);
    weights.push_back(weight);
  }
  const auto hanging = [](const Ref<RigidBody>& weight, const Ref<RigidBody>& hook) {
    return weight->Position() - hook->Position();
  };
  float swing = 0;
  for (int step = 1; step <= 60; ++step) {
    for (const Ref<RigidBody>& hook : hooks) {
      // These moves add up to a sway that reaches about 2 * 0.15 / 0.2 = 1.5 m from the start and
      // returns, roughly every 31 steps.
      hook->Owner()->SetPosition(hook->Owner()->Position() + Vec3(0.15f * std::sin(step * 0.2f), 0, 0));
    }
    RunSteps(1);
    swing = std::max(swing, std::abs(hanging(weights[0], hooks[0]).x));
  }
  // Two weights hanging still would also agree, so the comparison below means something only if
  // they swing.
  EXPECT_GT(swing, 0.3f) << "it swings";
  EXPECT_CLOSE(hanging(weights[1], hooks[1]), hanging(weights[0], hooks[0]), 1e-3f);
}

TEST_F(JointTest, SurvivesTheLossOfEitherBody) {
  const Ref<RigidBody> hook = Crate({0, 0.5f, 0});
  hook->SetKinematic(true);
  const Ref<SceneObject> load = Crate(kZero)->Owner();
  const Ref<Joint> joint = load->Add<FixedJoint>();
  joint->SetConnectedBody(hook);
  RunSteps(40);

  hook->Owner()->SetActive(false);
  RunSteps(20);
  EXPECT_LT(load->Position().y, -0.5f);
  hook->Owner()->SetActive(true);
  // The joint outlives the body it worked on. It must take up the heavier replacement and bring
  // the load back to where it first hung, not hold it where it had fallen to.
  Destroy(load->Get<RigidBody>());
  load->Add<RigidBody>()->SetMass(50);
  RunSteps(50);
  EXPECT_CLOSE(load->Position(), kZero, 0.01f);

  Destroy(hook->Owner());
  RunSteps(20);
  // Losing the connected body lets the load fall but leaves the joint component in place.
  EXPECT_TRUE(joint);
  EXPECT_LT(load->Position().y, -0.5f);
}

TEST_F(JointTest, CopiesOfATemplateHangFromTheirOwnPartsAndGoWithTheScene) {
  WriteContent("scenes/empty.json", R"({"objects": []})");
  WriteContent("templates/sign.json", R"({"components": {"RigidBody": {"isKinematic": true}}, "children": [
    {"name": "board", "position": [1, 0, 0], "components": {"RigidBody": {"mass": 3, "drag": 3}, "BoxCollider": {},
      "HingeJoint": {"connectedBody": "..", "anchor": [-1, 0, 0], "axis": [0, 0, 1]}}}]})");
  const Ref<SceneObject> original = Load<SceneObject>("sign");
  const Ref<RigidBody> authored = original->Find("board")->Get<RigidBody>();
  // Doubled after loading, from 3 to 6, so the copy's mass tells whether it was taken from the
  // original as it is now or from the template's text.
  authored->SetMass(authored->Mass() * 2);
  const Ref<SceneObject> board = Instantiate(original, {10, 5, 0}, AngleAxis(70, kUp))->Find("board");
  RunSeconds(6);
  // The anchor puts the hinge at the sign's origin, 1 m from the board, so the board swings down
  // to hang 1 m below (10, 5, 0) whatever the turn of 70 degrees. The drag lets it settle within
  // the six seconds.
  EXPECT_CLOSE(board->Position(), Vec3(10, 4, 0), 0.06f) << "its hinge gives a little under the load";
  EXPECT_EQ(board->Get<RigidBody>()->Mass(), 6);
  EXPECT_EQ(OverlapSphere(kZero, kInfinity).Count(), 1);

  OpenScene("empty");
  RunSteps(2);
  EXPECT_TRUE(OverlapSphere(kZero, kInfinity).IsEmpty());
}

TEST_F(JointTest, AJointOnAPartTurnedByAnOverrideHingesAboutItsTurnedAxisWithinItsLimits) {
  // A flap hung by its top edge from a fixed frame, turning about its own x only, from 0 to 60 degrees one way. An
  // override turns it a quarter about the vertical, either where the frame's template is placed in a scene or in a
  // template that places the frame's, and the frame itself may stand turned.
  WriteContent("templates/frame.json", R"({"components": {"RigidBody": {"isKinematic": true}}, "children": [
    {"name": "flap", "components": {"RigidBody": {"mass": 10}, "BoxCollider": {"center": [0, -0.5, 0],
      "size": [1, 1, 0.05]}, "ConfigurableJoint": {"connectedBody": "..:RigidBody", "axis": [1, 0, 0],
      "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked", "angularXMotion": "Limited",
      "angularYMotion": "Locked", "angularZMotion": "Locked", "lowAngularXLimit": -60, "highAngularXLimit": 0}}}]})");
  WriteContent("templates/turned_frame.json", R"({"template": "frame", "inner": {"flap": {"rotation": [0, 90, 0]}}})");
  const struct {
    std::string_view objects;
    float yaw;  // of the frame, degrees
  } cases[] = {
      {R"({"template": "frame", "position": [0, 3, 0], "inner": {"flap": {"rotation": [0, 90, 0]}}})", 0},
      {R"({"template": "turned_frame", "position": [0, 3, 0]})", 0},
      {R"({"template": "turned_frame", "position": [0, 3, 0], "rotation": [0, 30, 0]})", 30},
  };
  int scene = 0;
  for (const auto& [objects, yaw] : cases) {
    SCOPED_TRACE(objects);
    const std::string name = fmt::format("flap_{}", ++scene);
    WriteContent(fmt::format("scenes/{}.json", name), fmt::format(R"({{"objects": [{}]}})", objects));
    OpenScene(name);
    const Ref<SceneObject> flap = World::Get().FindByName("flap");
    ASSERT_TRUE(flap);
    // Taken before the first step, so that later angles also show any turn the joint itself gives
    // the flap as it starts to act.
    const Quat placed = flap->Rotation();
    // The flap's quarter turn adds to the frame's yaw: a frame at 30 degrees has its hinge at 120.
    const Vec3 hinge = AngleAxis(yaw + 90, kUp) * kRight;
    EXPECT_CLOSE(flap->Right(), hinge, 1e-4f) << "turned where it stands";
    RunSteps(30);
    EXPECT_LT(Angle(flap->Rotation(), placed), 1) << "it hangs as placed, not turned back";

    // Pushed at its foot across its face each way: one way it swings up to its limit about its own turned hinge, the
    // other way its limit holds it.
    const auto push = [&](float impulse) {
      flap->Get<RigidBody>()->AddForceAtPosition(flap->Forward() * impulse, flap->PointToWorld({0, -1, 0}),
                                                 ForceMode::Impulse);
      float widest = 0;
      for (int step = 0; step < 30; ++step) {
        RunSteps(1);
        widest = std::max(widest, Angle(flap->Rotation(), placed));
        EXPECT_CLOSE(flap->Right(), hinge, 0.03f) << "about its own turned hinge";
      }
      // Gives the flap time to swing back and settle, so that the next push starts from rest.
      RunSeconds(3);
      return widest;
    };
    const float forward = push(60), back = push(-60);
    // Which sign of push opens the flap is not assumed: the wider swing is held to the limit of 60
    // degrees and the narrower to the stop at 0, each with a few degrees of give.
    EXPECT_GT(std::max(forward, back), 30) << "it swings one way";
    EXPECT_LT(std::max(forward, back), 64) << "to its limit";
    EXPECT_LT(std::min(forward, back), 8) << "and not the other, but for a give at its hard limit";
    EXPECT_CLOSE(flap->Position(), Vec3(0, 3, 0), 0.02f);
  }
}

TEST_F(JointTest, RagdollFallsFreelyInLowGravity) {
  Physics::SetGravity(kDown);
  const List<Ref<RigidBody>> limbs = MakeTestRagdoll(kZero);
  RunSteps(50);
  EXPECT_NEAR(limbs[4]->Velocity().y, -0.95f, 0.02f);
}

TEST_F(JointTest, ARagdollFollowsALimbPutSomewhereEachStepRatherThanPullingItBack) {
  // As jaws that have caught a limb carry it off: the limb is put at the jaws before each step, and the ragdoll
  // comes after it instead of taking it back.
  Physics::SetGravity(kZero);
  const List<Ref<RigidBody>> limbs = MakeTestRagdoll(kZero);
  const Ref<RigidBody> head = limbs[2];
  const List<Ref<Joint>> joints = limbs[0]->GetAllInChildren<Joint>();
  Vec3 hold = head->Position();
  float furthest = 0, widest = 0;
  for (int step = 0; step < 50; ++step) {
    // At 0.6 m a step the limb travels 30 m in 50 steps, so a ragdoll left behind would be far
    // outside the 1.5 m allowed below.
    hold += Vec3(0.6f, 0, 0);
    head->SetPosition(hold);
    RunSteps(1);
    furthest = std::max(furthest, Distance(head->Position(), hold));
    for (const auto& joint : joints) widest = std::max(widest, Gap(*joint));
  }
  EXPECT_LT(furthest, 0.5f) << "the limb stays about where it was put";
  EXPECT_LT(Distance(limbs[0]->Position(), head->Position()), 1.5f) << "and the rest came with it";
  EXPECT_LT(widest, 0.1f) << "holding together";
}

TEST_F(JointTest, SpringAndRopeHoldAtTheirLengths) {
  const Ref<SpringJoint> spring = Ball(kZero)->GetOrAdd<SpringJoint>();
  spring->spring = 50;
  spring->damper = 8;
  spring->maxDistance = 1;
  const Ref<ConfigurableJoint> rope = Ball({5, 0, 0})->GetOrAdd<ConfigurableJoint>();
  rope->SetLinearMotion(JointMotion::Limited);
  rope->linearLimit = 2;
  RunSeconds(4);
  // Past its slack of 1 m the spring stretches until its 50 N/m balance the ball's 9.81 N: 9.81 /
  // 50 = 0.196, so the ball rests near -1.196.
  EXPECT_NEAR(spring->Owner()->Position().y, -1 - kG / 50, 0.01f);
  EXPECT_NEAR(rope->Owner()->Position().y, -2, 0.01f);

  rope->SetLinearMotion(JointMotion::Free);
  RunSeconds(1);
  EXPECT_LT(rope->Owner()->Position().y, -6);
}

TEST_F(JointTest, AConfigurableJointTakesEachOfItsSixMotionsAsTheyAreSwitched) {
  Physics::SetGravity(kZero);
  const Ref<RigidBody> body = Crate(kZero);
  const Ref<ConfigurableJoint> joint = body->GetOrAdd<ConfigurableJoint>();
  joint->SetLinearMotion(JointMotion::Locked);
  joint->SetAngularMotion(JointMotion::Locked);
  RunSteps(2);
  struct Case {
    JointMotion ConfigurableJoint::*motion;
    Vec3 push, spin;
  };
  const Case cases[] = {
      {&ConfigurableJoint::xMotion, kRight, kZero},     {&ConfigurableJoint::yMotion, kUp, kZero},
      {&ConfigurableJoint::zMotion, kForward, kZero},   {&ConfigurableJoint::angularXMotion, kZero, kRight},
      {&ConfigurableJoint::angularYMotion, kZero, kUp}, {&ConfigurableJoint::angularZMotion, kZero, kForward}};
  for (int motion = 0; const Case& c : cases) {
    // Locked is tried first and then free, and the motion is locked again after both, so that only
    // the motion under test is ever free.
    for (const bool free : {false, true}) {
      SCOPED_TRACE(fmt::format("motion {} {}", motion, free ? "free" : "locked"));
      (*joint).*c.motion = free ? JointMotion::Free : JointMotion::Locked;
      body->SetPosition(kZero);
      body->SetRotation(kIdentity);
      body->SetVelocity(c.push);
      body->SetAngularVelocity(c.spin);
      RunSteps(10);
      // Degrees over 57.3 are radians, so distance and turn add into one figure. At a speed of 1,
      // ten steps of a free motion come to about 0.2, well clear of both bounds.
      const float moved = Length(body->Position()) + Angle(body->Rotation(), kIdentity) / 57.3f;
      if (free) {
        EXPECT_GT(moved, 0.1f) << "free, it moves that way";
      } else {
        EXPECT_LT(moved, 0.01f) << "locked, it holds";
      }
    }
    (*joint).*c.motion = JointMotion::Locked;
    ++motion;
  }
}

TEST_F(JointTest, HingeObeysMotorLimitAndSpring) {
  const Ref<HingeJoint> hinge = Crate(kZero)->GetOrAdd<HingeJoint>();
  hinge->axis = kUp;
  hinge->anchor = {0.5f, 0, 0};
  hinge->useLimits = hinge->useMotor = true;
  hinge->maxAngle = 100;
  hinge->motorVelocity = 60;
  hinge->motorForce = 100;
  RunSteps(50);
  // At 60 degrees a second, 50 steps, which make a second, reach 60. Two seconds more would reach
  // 180, so the 100 read next is the limit at work.
  EXPECT_NEAR(hinge->Angle(), 60, 1.5f);
  RunSeconds(2);
  EXPECT_NEAR(hinge->Owner()->Euler().y, 100, 1);

  // With the motor left on, it would go on driving towards the limit against the spring.
  hinge->useMotor = false;
  hinge->useSpring = true;
  hinge->spring = 40;
  hinge->damper = 6;
  hinge->targetAngle = 30;
  RunSeconds(2);
  EXPECT_NEAR(hinge->Angle(), 30, 1);
}

TEST_F(JointTest, CharacterJointStopsAtEachOfItsLimits) {
  Physics::SetGravity(kZero);
  // Only the two swing limits are set below, 30 about y and 60 about z. Turning about x meets the
  // joint's defaults, 70 degrees one way and 20 the other.
  const std::pair<Vec3, float> cases[] = {{kRight, 70}, {kLeft, 20}, {kUp, 30}, {kBack, 60}};
  for (float z = 0; const auto& [axis, limit] : cases) {
    const Ref<RigidBody> limb = Ball({0, 0, z += 3});
    const Ref<CharacterJoint> joint = limb->GetOrAdd<CharacterJoint>();
    joint->swing1Limit = 30;
    joint->swing2Limit = 60;
    // Unchecked, 5 radians a second for 40 steps would turn the limb over 200 degrees, past every
    // limit here.
    limb->SetAngularVelocity(axis * 5.0f);
    RunSteps(40);
    EXPECT_LT(Angle(limb->Rotation(), AngleAxis(limit, axis)), 1) << z;
  }
}

TEST_F(JointTest, SlerpDriveReachesItsTarget) {
  const Ref<ConfigurableJoint> joint = Crate(kZero)->GetOrAdd<ConfigurableJoint>();
  joint->SetLinearMotion(JointMotion::Locked);
  joint->slerpDrive = {4500, 450};
  joint->targetRotation = FromEuler(40, 120, -30);
  RunSeconds(2);
  EXPECT_LT(Angle(joint->Owner()->Rotation(), joint->targetRotation), 1);
}

TEST_F(JointTest, ThrownRagdollHoldsTogetherStaysInsideAndSleeps) {
  for (const Floor floor : {Floor::Box, Floor::Mesh, Floor::Terrain}) {
    const Ref<Collider> ground = Ground(floor);
    // Both walls have their near face at z = 5, the block's being 5.1 less half its thickness of
    // 0.2. The check on the furthest limb relies on this.
    const Ref<Collider> wall = floor == Floor::Box ? Ref<Collider>(Block({0, 0, 5.1f}, {200, 100, 0.2f}))
                                                   : MeshOf(MeshShape::Quad, {0, 0, 5}, Vec3(200));
    for (int attempt = 0; attempt < 16; ++attempt) {
      SCOPED_TRACE(fmt::format("floor {}, attempt {}", static_cast<int>(floor), attempt));
      const List<Ref<RigidBody>> limbs = MakeTestRagdoll({0, 4, 0}, RandomRotation());
      // The tilt runs from 0 to 84 degrees in steps of 12 over eight attempts and then repeats,
      // with another random rotation of the ragdoll.
      for (const auto& limb : limbs) limb->SetVelocity(AngleAxis(attempt % 8 * 12.0f, kRight) * kForward * 30.0f);
      const List<Ref<Joint>> joints = limbs[0]->GetAllInChildren<Joint>();
      float widest = 0, lowest = kInfinity, furthest = 0, landed = kInfinity;
      const auto asleep = [&] { return std::ranges::all_of(limbs, &RigidBody::IsSleeping); };
      // Until it sleeps, or is five seconds and a step past landing: however high it flew, it has to land by then.
      for (int step = 0; step < 1000 && !asleep() && Clock::Now() - landed <= 5; ++step) {
        RunSteps(1);
        for (const auto& joint : joints) widest = std::max(widest, Gap(*joint));
        for (const auto& limb : limbs) {
          lowest = std::min(lowest, limb->Position().y);
          furthest = std::max(furthest, limb->Position().z);
        }
        // The lowest height never rises again, so it is the minimum that keeps the first landing
        // time from being overwritten at each later step.
        if (lowest < 0.3f) landed = std::min(landed, Clock::Now());
      }
      EXPECT_LT(widest, 0.05f);
      EXPECT_GT(lowest, 0);
      EXPECT_LT(furthest, 5);
      EXPECT_TRUE(asleep());
      EXPECT_LE(Clock::Now() - landed, 5);
      Destroy(limbs[0]->Owner());
    }
    Destroy(ground);
    Destroy(wall);
  }
}

TEST_F(JointTest, ManyFixedJointsAddedInPlayHoldTheirBodiesToOneAndLetGoOneByOne) {
  // A swimmer, weightless and pushed along, takes one more load at each of its sides every few steps, as a mouth
  // takes what comes into it; the loads ride where they were taken, and the ones let go fall away alone.
  Physics::SetGravity(kZero);
  const Ref<RigidBody> swimmer = Crate(kZero, {2, 1, 1});
  swimmer->SetMass(50);
  constexpr int kLoads = 12;
  List<Ref<RigidBody>> loads;
  List<Ref<FixedJoint>> holds;
  List<Vec3> offsets;
  for (int index = 0; index < kLoads; ++index) {
    // The loads sit 30 degrees apart around x and shift 0.1 along it each time: load 3 is at
    // (-0.3, 0, 1.2). These are the swimmer's own units, so its scale doubles the x part in the
    // world.
    const Vec3 offset = AngleAxis(index * 360.f / kLoads, kRight) * Vec3(0, 1.2f, 0) + Vec3(index * 0.1f - 0.6f, 0, 0);
    const Ref<RigidBody> load = Ball(swimmer->Owner()->PointToWorld(offset), 0.3f);
    load->SetMass(1);
    const Ref<FixedJoint> hold = swimmer->Owner()->Add<FixedJoint>();
    hold->SetConnectedBody(load);
    loads.Add(load);
    holds.Add(hold);
    offsets.Add(offset);
    swimmer->AddForce(kForward * 400.f);
    swimmer->AddTorque(kUp * 20.f);
    RunSteps(3);
  }
  RunSteps(50);
  // Tells how far a load has strayed from the place where it was taken, measured against the
  // swimmer's present pose, so that the swimmer's own travel and turning do not count.
  const auto held = [&](int index) {
    return Distance(loads[index]->Owner()->Position(), swimmer->Owner()->PointToWorld(offsets[index]));
  };
  EXPECT_GT(swimmer->Position().z, 1) << "it carried its loads along";
  for (int index = 0; index < kLoads; ++index) EXPECT_LT(held(index), 0.05f) << index;

  for (int index = 0; index < kLoads; index += 2) Destroy(holds[index]);
  // Without gravity the freed loads would drift on beside the swimmer, so it is shoved ahead to
  // leave them behind.
  swimmer->AddForce(kForward * 5000.f);
  RunSteps(50);
  for (int index = 0; index < kLoads; ++index) {
    if (index % 2 == 0) {
      EXPECT_GT(held(index), 0.5f) << index << " was let go";
    } else {
      EXPECT_LT(held(index), 0.05f) << index << " is still held";
    }
  }
}

}  // namespace
}  // namespace engine
