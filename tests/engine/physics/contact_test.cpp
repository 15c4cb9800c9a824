/*
 * Stacks, throws, slides and carries bodies in small scenes, and checks both how their contacts
 * are solved and what the two sides hear of them. A Witness records the collision and trigger
 * callbacks of its object and can run a test's own code within a step or a frame through onStep
 * and onFrame. Where the cases of a loop use the same place, its objects are destroyed at the end
 * of each pass, so that leftovers do not touch the next ones. Many expected figures follow from a
 * step of 0.02 s.
 */
#include "physics_test.h"
#include "support/test_ragdoll.h"

namespace engine {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, TenCratesStandForAMinuteAndFallWhenTheFloorGoes) {
  const Ref<Collider> ground = Ground();
  List<Ref<RigidBody>> crates;
  // Every second crate is set 0.02 m aside, so the tower has to stand without being perfectly
  // true. The centre of the tenth is at 0.5 + 9 = 9.5.
  for (int level = 0; level < 10; ++level) crates.Add(Crate({0.02f * (level % 2), 0.5f + level, 0}));
  RunSeconds(60);
  EXPECT_CLOSE(crates.Last()->Position(), Vec3(0, 9.5f, 0), 0.1f);
  EXPECT_TRUE(crates.Last()->IsSleeping());
  Destroy(ground);
  RunSeconds(1);
  // A second of free fall is about 4.9 m, which takes the top crate from 9.5 to about 4.6. The
  // sleeping tower must therefore wake as soon as its floor is destroyed.
  EXPECT_LT(crates.Last()->Position().y, 5.5f);
}

TEST_F(ContactTest, FastBallCrossesNoWall) {
  Physics::SetGravity(kZero);
  Block({10, 0, 0}, {0.2f, 5, 5});
  // The second wall is a flat mesh without thickness, turned to face along x. The third is a heavy
  // dynamic crate, so that the ball hardly moves it.
  MeshOf(MeshShape::Quad, {10, 0, 10}, Vec3(5))->Owner()->SetEuler({0, 90, 0});
  Crate({10, 0, 20}, {0.2f, 5, 5})->SetMass(1e4f);
  for (int wall = 0; wall < 3; ++wall) {
    // At 100 m/s the ball covers 2 m in a step, ten times the thickness of the box walls. The nine
    // starting points spread over those 2 m, so the wall is met at different moments within a
    // step.
    for (float start = 0; start < 2; start += 0.23f) {
      const Ref<RigidBody> ball = Ball({start, 0, 10 * wall}, 0.1f);
      // The third wall is itself a moving body, and the ball asks for the detection mode meant for
      // those. Against the two static walls it keeps the mode it was made with.
      if (wall == 2) ball->collisionDetection = CollisionDetection::ContinuousDynamic;
      const Ref<Witness> witness = ball->GetOrAdd<Witness>();
      ball->SetVelocity({100, 0, 0});
      RunSteps(10);
      EXPECT_NEAR(ball->Position().x, 9.9f, 0.1f) << wall;
      ASSERT_EQ(witness->began.size(), 1u);
      // The velocity is the other side's minus the ball's own, 0 - 100, hence the minus sign. It
      // is the speed before the hit, though the ball has been stopped by now.
      EXPECT_NEAR(witness->began[0].relativeVelocity.x, -100, 0.2f);
      Destroy(ball->Owner());
    }
  }
}

TEST_F(ContactTest, FrictionFollowsTheMaterialsOnEveryKindOfFloor) {
  for (const Floor floor : {Floor::Box, Floor::Mesh, Floor::Terrain}) {
    SCOPED_TRACE(static_cast<int>(floor));
    const Ref<Collider> ground = Ground(floor);
    const Ref<RigidBody> plain = Crate({-3, 0.25f, 1}, {1, 0.5f, 1}), icy = Crate({-3, 0.25f, 4}, {1, 0.5f, 1});
    const Ref<RigidBody> walker = Place<CapsuleCollider>({-3, 1, 7})->GetOrAdd<RigidBody>();
    // Without this the capsule could topple, and its position would no longer show pure sliding.
    walker->SetFrozen(Freeze::Rotation);
    icy->Get<Collider>()->material = walker->Get<Collider>()->material = Ice();
    // Lets the bodies settle first, so that they start to slide with their contacts already made.
    RunSteps(15);
    for (const auto& body : {plain, icy, walker}) body->SetVelocity({6, 0, 0});
    RunSteps(100);
    // The way to a halt is v² / (2 x friction x g): 36 / (2 x 0.6 x 9.81) is about 3.1 m, so the
    // plain crate stops near x = 0.1. On ice, 100 steps of 0.02 s at 6 m/s make the full 12 m,
    // from -3 to 9.
    EXPECT_CLOSE(plain->Position(), Vec3(-3 + 36 / (2 * 0.6f * kG), 0.25f, 1), 0.15f);
    EXPECT_CLOSE(icy->Position(), Vec3(9, 0.25f, 4), 0.1f);
    EXPECT_CLOSE(walker->Position(), Vec3(9, 1, 7), 0.05f);
    for (const auto& body : {plain, icy, walker}) Destroy(body->Owner());
    Destroy(ground);
  }
}

TEST_F(ContactTest, BouncyBallKeepsItsShareOfSpeed) {
  Ground();
  // With "Maximum" the ground's own bounciness cannot lower the ball's 0.8.
  WriteContent("physics/rubber.json", R"({"bounciness": 0.8, "bounceCombine": "Maximum"})");
  for (const float speed : {3.0f, 40.0f}) {
    // The speed also serves as x, which keeps the second ball clear of the first, still in the
    // scene.
    const Ref<RigidBody> ball = Ball({speed, 1, 0}, 0.3f);
    ball->Get<Collider>()->material = Load<PhysicsMaterial>("rubber");
    ball->useGravity = false;
    ball->SetVelocity(kDown * speed);
    RunSteps(30);
    // Gravity is off for the ball, so the speed it leaves the ground with is still there to
    // measure: 2.4 out of 3, and 32 out of 40.
    EXPECT_NEAR(ball->Velocity().y, 0.8f * speed, 0.02f * speed);
  }
}

TEST_F(ContactTest, LayersPairsAndFlagsLetThingsThroughAtOnce) {
  const Ref<Collider> ground = Ground();
  ground->Owner()->SetLayer(LayerByName("Ignore Raycast"));
  const std::function<void(RigidBody&)> changes[] = {
      [](RigidBody& body) { body.Owner()->SetLayer(LayerByName("RagdollDeactivated")); },
      [](RigidBody& body) { body.Owner()->SetLayer(LayerByName("UI")); },
      [](RigidBody& body) { body.Get<Collider>()->SetTrigger(true); },
      [](RigidBody& body) { body.Get<Collider>()->SetEnabled(false); },
      [](RigidBody& body) { body.SetDetectCollisions(false); },
      [&](RigidBody& body) { IgnoreCollision(ground, body.Get<Collider>()); }};
  // Each crate gets a place of its own, 3 m further on, because the earlier ones are not removed.
  for (float x = 0; const auto& change : changes) {
    const Ref<RigidBody> crate = Crate({x += 3, 0.5f, 0});
    // The change comes when the crate is asleep, so it also has to wake it. In the 25 steps that
    // follow a free crate falls about 1.2 m, from 0.5 to below -0.5.
    ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
    change(*crate);
    RunSteps(25);
    EXPECT_LT(crate->Position().y, -0.5f) << x;
  }
}

TEST_F(ContactTest, ABodyThatDetectsNoCollisionsIsFoundByEveryQueryAndMeetsAgainTheStepItDoes) {
  Ground();
  // A kinematic limb walked along while it detects nothing, as a standing frog's are.
  const Ref<RigidBody> limb = Crate({0, 1, 0}, Vec3(0.6f));
  limb->SetDetectCollisions(false);
  limb->SetKinematic(true);
  const Ref<Collider> collider = limb->Get<Collider>();
  const Ref<Witness> limbWitness = limb->GetOrAdd<Witness>();
  for (int step = 1; step <= 40; ++step) {
    // The pose is written to the object, not through the body, and queries must still find the
    // limb where it ends, at x = 4.
    limb->Owner()->SetPosition({0.1f * step, 1, 0});
    RunSteps(1);
  }

  const Vec3 at{4, 1, 0};
  const Vec3 above = at + Vec3(0, 5, 0);
  const auto first = [](const List<RayHit>& hits) { return hits.IsEmpty() ? nullptr : hits[0].collider; };
  EXPECT_EQ(CastRay(above, kDown)->collider, collider);
  EXPECT_EQ(CastSphere(above, 0.2f, kDown)->collider, collider);
  EXPECT_EQ(first(CastRayAll(above, kDown)), collider);
  EXPECT_EQ(first(CastSphereAll(above, 0.2f, kDown)), collider);
  EXPECT_TRUE(CastRayAt(collider, above, kDown));
  EXPECT_TRUE(OverlapSphere(at, 0.1f).Contains(collider));
  EXPECT_TRUE(OverlapBox(at + Vec3(0.35f, 0, 0), Vec3(0.1f)).Contains(collider));
  // The capsule's axis ends at x = 3.5 and its radius carries it to 3.75, just past the limb's
  // face at 3.7.
  EXPECT_TRUE(OverlapCapsule(at - Vec3(1, 0, 0), at - Vec3(0.5f, 0, 0), 0.25f).Contains(collider));
  // Nothing may be left at the place where the walk began.
  EXPECT_FALSE(OverlapSphere({0, 1, 0}, 0.5f).Contains(collider));

  // A crate dropped on it falls through to the ground, and rests there inside it.
  const Ref<RigidBody> crate = Crate(at + Vec3(0, 2, 0));
  const Ref<Witness> crateWitness = crate->GetOrAdd<Witness>();
  ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
  ASSERT_EQ(crateWitness->began.size(), 1u);
  // The one touch heard of so far is the ground's, although the crate fell straight through the
  // limb.
  EXPECT_NE(crateWitness->began[0].collider, collider);
  EXPECT_TRUE(limbWitness->began.empty());

  limb->SetDetectCollisions(true);
  // The crate fills heights 0 to 1 and the limb 0.7 to 1.3, so they already overlap when detection
  // returns. One step has to wake the crate, find the pair and tell both sides.
  RunSteps(1);
  EXPECT_TRUE(std::ranges::any_of(crateWitness->began, [&](const Collision& hit) { return hit.collider == collider; }));
  ASSERT_EQ(limbWitness->began.size(), 1u);
  EXPECT_EQ(limbWitness->began[0].collider, crate->Get<Collider>());
  EXPECT_FALSE(crate->IsSleeping());
}

TEST_F(ContactTest, CapsuleResizedEachStepKeepsStanding) {
  Ground();
  const Ref<CapsuleCollider> capsule = Place<CapsuleCollider>({0, 1, 0});
  const Ref<RigidBody> body = capsule->GetOrAdd<RigidBody>();
  body->SetFrozen(Freeze::Rotation);
  const Ref<Witness> witness = body->GetOrAdd<Witness>();
  // Down through twice the radius, where it becomes a ball, and on below nothing.
  witness->onStep = [&] { capsule->SetHeight(capsule->Height() - 0.004f); };
  // 600 steps take 2.4 m off a height of 2, which ends near -0.4. From a height of 1 downwards the
  // shape stays a ball of radius 0.5, and the centre rests at 0.5.
  RunSteps(600);
  EXPECT_LT(capsule->Height(), -0.3f);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.01f);
  // Resizing must keep the existing touch; a shape taken out and put back would begin a new one in
  // each step.
  EXPECT_EQ(witness->began.size(), 1u);
}

TEST_F(ContactTest, MovedSceneryAndKinematicBodiesCarryWhatRestsOnThem) {
  // Steps come 50 times a second, so at 30 fps some frames hold two of them and at 144 fps many
  // hold none. The crate has to be carried evenly in both cases.
  for (const double rate : {30.0, 60.0, 144.0}) {
    for (const bool hasBody : {false, true}) {
      framesPerSecond = rate;
      const Ref<SceneObject> lift = Block({0, -0.5f, 0}, {6, 1, 6})->Owner();
      if (hasBody) lift->Add<RigidBody>()->SetKinematic(true);
      const Ref<RigidBody> crate = Crate({0, 0.5f, 0});
      ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
      lift->Add<Witness>()->onFrame = [&] { lift->SetPosition(lift->Position() + Vec3(1, 0.5f, 0) * Clock::Delta()); };
      RunSeconds(3);
      // Half the lift's height and half the crate's add up to 1, so a crate that was carried along
      // stands one unit above the lift's centre.
      EXPECT_CLOSE(crate->Position(), lift->Position() + kUp, 0.15f) << " at " << rate;
      Destroy(lift);
      Destroy(crate->Owner());
    }
  }
}

TEST_F(ContactTest, AFastLiftMovedOnceAFrameRisesSmoothlyThroughTheStepsWithWhatStandsOnItsThinFloor) {
  // A cage's floor, 0.1 m thick, rising at 20 m/s² to 40 m/s. Frames and steps keep different times: were the floor
  // put at each frame's pose at the start of the next step, it would leap ahead by more than its thickness.
  constexpr float kRise = 20;  // m/s²
  // Metres by which a step's way may differ from the last one's: they grow by 0.008, and more as a slow frame's way
  // ends.
  constexpr float kSmooth = 0.03f;
  for (const double rate : {30.0, 60.0, 144.0}) {
    for (const bool hasBody : {false, true}) {
      SCOPED_TRACE(fmt::format("{} fps, {}", rate, hasBody ? "kinematic" : "scenery"));
      framesPerSecond = rate;
      const Ref<SceneObject> floor = Block({0, -0.05f, 0}, {2, 0.1f, 2})->Owner();
      if (hasBody) floor->Add<RigidBody>()->SetKinematic(true);
      const Ref<RigidBody> rider = Crate({0, 0.2f, 0}, Vec3(0.4f));
      ASSERT_TRUE(RunUntil([&] { return rider->IsSleeping(); }));
      const float started = Clock::Now();
      const auto height = [&](float seconds) {
        const float moving = std::max(seconds - started, 0.0f);
        // The floor's centre starts 0.05 below zero, which puts its top at 0, and rises by half
        // the acceleration times the time squared: 40 m after 2 s.
        return -0.05f + kRise * moving * moving / 2;
      };
      floor->Add<Witness>()->onFrame = [&] { floor->SetPosition({0, height(Clock::Now()), 0}); };
      // Where the last step left the rider, against where it left the floor: a frame behind the frames' way.
      std::vector<float> heights;
      float farthest = 0;
      rider->GetOrAdd<Witness>()->onStep = [&] {
        heights.push_back(rider->Position().y);
        const float stepped = Clock::Now() - Clock::kStep - static_cast<float>(1 / rate);
        // 0.25 is half the floor's 0.1 plus half the rider's 0.4, the distance between their
        // centres when one stands on the other.
        farthest = std::max(farthest, std::abs(rider->Position().y - (height(stepped) + 0.25f)));
      };
      RunSeconds(2);

      // The floor is near 40 m by now, but the rider trails it by a frame and a step, which at 40
      // m/s and 30 fps comes to about 2 m.
      EXPECT_GT(rider->Position().y, 37) << "it rode to the top";
      EXPECT_LT(farthest, 0.05f) << "standing on the floor all the way";
      float roughest = 0;
      for (size_t step = 3; step < heights.size(); ++step) {
        // This is the difference between two successive steps' ways. Steady acceleration gives 20
        // x 0.02² = 0.008, while a floor that jumps and waits shows up as a much larger figure.
        const float change = (heights[step] - heights[step - 1]) - (heights[step - 1] - heights[step - 2]);
        roughest = std::max(roughest, std::abs(change));
      }
      EXPECT_LT(roughest, kSmooth);
      Destroy(floor);
      Destroy(rider->Owner());
    }
  }
}

TEST_F(ContactTest, BothSidesHearOfAHitAsItWasBeforeTheSolve) {
  Physics::SetGravity(kZero);
  const Ref<RigidBody> target = Place<RigidBody>({3, 0, 0});
  // The collider sits on a child of the body's object, so the report has to name this part as
  // ownCollider and still reach the Witness beside the body.
  const Ref<Collider> part = Place<BoxCollider>(kZero, kOne, target->Owner());
  target->SetKinematic(true);
  const Ref<RigidBody> ball = Ball(kZero);
  const Ref<Witness> hitter = ball->GetOrAdd<Witness>(), hit = target->GetOrAdd<Witness>();
  // The ball destroys its object from inside its own callback, and the target must nevertheless
  // hear of the hit with its data whole.
  hitter->onBegan = [&] { Destroy(ball->Owner()); };
  std::vector<Collision> heardByBall;
  // The ball's Witness goes with the ball, so its record is copied while it is there, and the last
  // copy is kept afterwards.
  hit->onFrame = [&] { heardByBall = hitter ? hitter->began : heardByBall; };
  ball->SetVelocity({8, 0, 0});
  RunSteps(30);

  ASSERT_EQ(hit->began.size(), 1u);
  const Collision& collision = hit->began[0];
  EXPECT_EQ(collision.ownCollider, part);
  // Each side hears the other's velocity minus its own: 8 for the resting target, and -8 for the
  // ball further down.
  EXPECT_CLOSE(collision.relativeVelocity, Vec3(8, 0, 0), 1e-3f);
  EXPECT_GT(collision.impulse.x, 4);
  EXPECT_CLOSE(collision.contacts[0].point, Vec3(2.5f, 0, 0), 0.1f);
  // The normal points towards the side that hears of the hit, so the ball gets the opposite one.
  EXPECT_CLOSE(collision.contacts[0].normal, kRight, 1e-2f);
  EXPECT_CLOSE(collision.contacts[0].otherVelocity, Vec3(8, 0, 0), 1e-3f);
  ASSERT_EQ(heardByBall.size(), 1u);
  EXPECT_EQ(heardByBall[0].body, target);
  EXPECT_CLOSE(heardByBall[0].relativeVelocity, Vec3(-8, 0, 0), 1e-3f);
  EXPECT_CLOSE(heardByBall[0].contacts[0].normal, kLeft, 1e-2f);
}

TEST_F(ContactTest, AKinematicBodyHearsOfTheDynamicBodiesItMeetsWhicheverMoves) {
  const Ref<Collider> ground = Ground();
  for (const bool kinematicMoves : {true, false}) {
    SCOPED_TRACE(kinematicMoves ? "it walks into a sleeping crate" : "a crate slides into it");
    // The capsule's centre would be at 1 if it stood on the ground; 1.05 keeps it just clear.
    const Ref<RigidBody> walker = Place<CapsuleCollider>({0, 1.05f, 0})->GetOrAdd<RigidBody>();
    walker->SetKinematic(true);
    const Ref<RigidBody> crate = Crate({3, 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
    const Ref<Witness> walked = walker->GetOrAdd<Witness>(), hit = crate->GetOrAdd<Witness>();
    if (kinematicMoves) {
      walked->onFrame = [&] { walker->Owner()->SetPosition(walker->Position() + Vec3(1.5f, 0, 0) * Clock::Delta()); };
    } else {
      // Friction lets the crate slide about 3 m from this speed, enough to cross the 2 m between
      // its face and the capsule.
      crate->SetVelocity({-6, 0, 0});
    }
    RunSeconds(2);
    const auto meetings = [](const Ref<Witness>& witness, const Ref<RigidBody>& other) {
      // Counts the meetings with that one body, since the crate's Witness hears of the ground too.
      // Exactly one is expected: a touch that goes on must not begin again.
      return std::ranges::count_if(witness->began, [&](const Collision& collision) { return collision.body == other; });
    };
    EXPECT_EQ(meetings(walked, crate), 1);
    EXPECT_EQ(meetings(hit, walker), 1);
    if (kinematicMoves) {
      EXPECT_GT(crate->Position().x, 3.2f) << "pushed";
    }
    Destroy(walker->Owner());
    Destroy(crate->Owner());
  }
  Destroy(ground);
}

TEST_F(ContactTest, TouchesOutlastSleepAndEndOnParting) {
  const Ref<Witness> ground = Ground()->GetOrAdd<Witness>();
  const Ref<Collider> zone = Block(kZero, Vec3(4));
  zone->SetTrigger(true);
  const Ref<Witness> watcher = zone->GetOrAdd<Witness>();
  const Ref<RigidBody> crate = Crate({0, 0.6f, 0});
  const Ref<Witness> own = crate->GetOrAdd<Witness>();
  RunSteps(100);
  EXPECT_TRUE(crate->IsSleeping());
  EXPECT_GT(ground->stayed, 5);
  EXPECT_EQ(ground->ended, 0);
  // The first of the 100 steps counts as the entry and the other 99 as being inside, also those in
  // which the crate sleeps.
  EXPECT_EQ(watcher->inside, 99);

  crate->SetVelocity({0, 12, 0});
  // In half a second the crate rises nearly 5 m, clear of the ground and of the zone, whose top is
  // at 2.
  RunSteps(25);
  EXPECT_EQ(std::tuple(ground->began.size(), ground->ended, own->ended), std::tuple(1u, 1, 1));
  EXPECT_EQ(std::tuple(watcher->entered, watcher->left, own->entered, own->left), std::tuple(1, 1, 1, 1));

  crate->SetKinematic(true);
  // Put back into the zone as a kinematic body by a plain write of its position, it has to enter a
  // second time.
  crate->SetPosition({0, 1, 0});
  RunSteps(2);
  EXPECT_EQ(watcher->entered, 2);
}

TEST_F(ContactTest, OverlapsPartAtTheDepenetrationSpeedWhicheverWayRound) {
  constexpr float kLimit = 8;
  // A jointed figure that lies beside a heavy box gets up into it: dynamic, or made kinematic first, between steps or
  // by code that runs in a step, with the pose written in the frame after. Or the box lands on the figure.
  enum class Put { Dynamic, Kinematic, KinematicInStep, BoxOnTop };
  for (const Put put : {Put::Dynamic, Put::Kinematic, Put::KinematicInStep, Put::BoxOnTop}) {
    const Ref<Collider> ground = Ground();
    const Ref<RigidBody> box = Crate({0.9f, 0.75f, 0}, {4, 1.5f, 2});
    box->SetMass(800);
    const List<Ref<RigidBody>> limbs = MakeTestRagdoll({-0.9f, 0.2f, 0}, FromEuler({0, 0, 90}));
    List<Ref<RigidBody>> all = limbs;
    all.Add(box);
    for (const Ref<RigidBody>& body : all) body->maxDepenetrationVelocity = kLimit;
    RunSeconds(1);

    const Ref<SceneObject> figure = limbs[0]->Owner();
    // The box reaches to x = -1.1, so this pose puts the figure's root 0.8 m deep inside it.
    const auto getUp = [&] { figure->SetPose({-0.3f, 0.05f, 0}, kIdentity); };
    const auto makeKinematic = [&] {
      for (const Ref<RigidBody>& limb : limbs) limb->SetKinematic(true);
    };
    const Ref<Witness> witness = figure->Add<Witness>();
    switch (put) {
      case Put::Dynamic: getUp(); break;
      case Put::Kinematic: makeKinematic(), getUp(); break;
      case Put::KinematicInStep:
        witness->onStep = [&] { makeKinematic(), witness->onStep = nullptr; };
        witness->onFrame = [&] {
          // Frames in which the limbs are still dynamic pass without effect. The pose is then
          // written once, in the first frame that finds them kinematic.
          if (limbs[0]->IsKinematic()) getUp(), witness->onFrame = nullptr;
        };
        break;
      case Put::BoxOnTop: box->SetPosition({-0.9f, 0.75f, 0}); break;
    }
    float fastest = 0;
    for (int step = 0; step < 60; ++step) {
      RunSteps(1);
      for (const Ref<RigidBody>& body : all) {
        // A kinematic limb goes where its pose is written, so its speed says nothing of how hard
        // the overlap is pushed apart.
        if (!body->IsKinematic()) fastest = std::max(fastest, Length(body->Velocity()));
      }
    }
    EXPECT_LE(fastest, kLimit + 1) << static_cast<int>(put);
    // The box's centre starts at 0.75, and a violent parting would throw it up past this height.
    EXPECT_LT(box->Position().y, 2.5f) << static_cast<int>(put);
    Destroy(ground->Owner());
    Destroy(box->Owner());
    Destroy(figure);
  }
}

TEST_F(ContactTest, KinematicBodiesAndTheirBodilessCollidersStayInAStaticTrigger) {
  const Ref<Collider> zone = Block(kZero, Vec3(4));
  zone->SetTrigger(true);
  const Ref<Witness> watcher = zone->GetOrAdd<Witness>();
  const Ref<RigidBody> resting = Crate({0, 0, 1});
  resting->SetKinematic(true);
  // A leaf whose collider hangs below the body's object, as a door's does.
  const Ref<RigidBody> gliding = Place<RigidBody>({-1, 0, -1});
  gliding->SetKinematic(true);
  const Ref<BoxCollider> leaf = Place<BoxCollider>({0, 0.5f, 0}, Vec3(0.5f), gliding->Owner());
  // Both bodies enter in this step. The 50 that follow each report both as inside, which makes the
  // 100 expected below.
  RunSteps(1);
  for (int step = 0; step < 50; ++step) {
    gliding->MovePosition({-1 + step * 0.02f, 0, -1});
    RunSteps(1);
  }
  EXPECT_EQ(std::tuple(watcher->entered, watcher->left), std::tuple(2, 0));
  EXPECT_EQ(watcher->inside, 2 * 50) << "each is told in every step";
  EXPECT_EQ(leaf->AttachedBody(), gliding);
  gliding->MovePosition({10, 0, 0});
  RunSteps(2);
  // The gliding body has left, and the resting one must not be reported with it.
  EXPECT_EQ(watcher->left, 1);
}

TEST_F(ContactTest, WakingABodyAtRestInATriggerRaisesNoSecondEntry) {
  ASSERT_TRUE(Ground());
  const Ref<Collider> zone = Block(kZero, Vec3(4));
  zone->SetTrigger(true);
  const Ref<Witness> watcher = zone->GetOrAdd<Witness>();
  const Ref<RigidBody> crate = Crate({0, 0.6f, 0});
  RunSteps(100);
  ASSERT_TRUE(crate->IsSleeping());
  for (int wake = 0; wake < 3; ++wake) {
    crate->WakeUp();
    // Sixty steps are enough for the crate to fall asleep again, so the next pass wakes a sleeping
    // body once more.
    RunSteps(60);
    EXPECT_TRUE(crate->IsSleeping()) << wake;
  }
  // If waking put the crate into the trigger anew, there would be four entries.
  EXPECT_EQ(std::tuple(watcher->entered, watcher->left), std::tuple(1, 0)) << "asleep or awake, it never left";
}

}  // namespace
}  // namespace engine
