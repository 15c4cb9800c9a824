/*
 * Checks how bouncing surfaces turn a landing into a push on a body. Most tests stage no real
 * contact: Lander makes a weightless ball, Landing writes the collision it would have caused, and
 * the test hands that to the component, runs a physics step and reads the velocity. With no
 * gravity and a mass of one kilogram, that velocity equals the impulse received. The relay and
 * trampoline tests use real bodies instead and leave it to the physics or the component to find
 * them.
 */
#include "game/mechanics/setpieces/bouncers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/environment/zones/zone.h"
#include "game/mechanics/setpieces/bouncy_inflatable.h"
#include "game/mechanics/setpieces/spring_platform.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Bouncers : public WorldObjectTest {
 protected:
  /// A ball of a kilogram that nothing pulls, registered as a world object of the given kind.
  Ref<RigidBody> Lander(const Vec3& position, std::string_view type = "Body", bool registered = true) {
    // The registered text goes through fmt::format, so its literal braces are doubled; the other
    // is used as it stands and keeps single ones. Without registration the type argument has no
    // effect.
    const auto ball = Spawn(registered ? fmt::format(R"({{"components": {{"RigidBody": {{"useGravity": false}},
        "SphereCollider": {{"radius": 0.2}}, "zvObject": {{"objectType": "{}"}}}}}})",
                                                     type)
                                       : std::string(R"({"components": {"RigidBody": {"useGravity": false},
        "SphereCollider": {"radius": 0.2}}})"));
    ball->SetPosition(position);
    // Each call advances the world by a frame, so a test that needs several landers in one step
    // makes them all before handing in the first collision.
    RunFrames(1);
    return ball->Get<RigidBody>();
  }
  /// What a lander falling at `speed` onto the top of the surface tells it, with one contact under the lander.
  static Collision Landing(const Ref<RigidBody>& lander, float speed, int contacts = 1) {
    // The contact lies one ball radius, 0.2, below the centre, and its normal points from the
    // lander into the surface. A negative speed describes a lander moving up and away.
    Collision collision{.collider = lander->Owner()->Get<Collider>(), .body = lander, .object = lander->Owner()};
    collision.relativeVelocity = {0, -speed, 0};
    // Extra contacts are identical copies, so they change how often a surface handles the landing
    // and not where.
    for (int i = 0; i < contacts; ++i)
      collision.contacts.Add({.point = lander->Position() + kDown * 0.2f, .normal = kDown});
    return collision;
  }
};

// Inflatable.

class Inflatable : public Bouncers {
 protected:
  void SetUp() override {
    // The mass curve is flat at 1, so wherever it is read it leaves the expected pushes unscaled.
    // The collider described here sits on the child and not on the castle, which the relay test
    // relies on.
    castle = Spawn(R"({"name": "castle", "children": [{"name": "tower", "components": {"BoxCollider": {}}}],
        "components": {"zvBouncyInflatableObject": {"massCurve": [[0, 1], [1, 1]]}}})")
                 ->Get<zvBouncyInflatableObject>();
    RunFrames(1);
  }
  Ref<zvBouncyInflatableObject> castle;
};

TEST_F(Inflatable, ALanderIsThrownBackByItsReflectedSpeedAndACreatureThreeTimesAsHard) {
  const auto ball = Lander({0, 3, 0});
  const auto frog = Lander({3, 3, 0}, "Creature");
  castle->ProcessCollisionInfo(Landing(ball, 5));
  castle->ProcessCollisionInfo(Landing(frog, 5));
  // ProcessCollisionInfo just records a landing. The push comes with the next physics step, so
  // velocities are read after it.
  RunSteps(1);
  // (reflected direction up, less the normal down) × the normal speed 5 × 1 kg.
  EXPECT_NEAR(ball->Velocity().y, 10, 0.01f);
  // Three times the ball's push: 3 × (2 × 5) = 30.
  EXPECT_NEAR(frog->Velocity().y, 30, 0.01f);
  EXPECT_GT(Length(castle->energy), 0);
}

TEST_F(Inflatable, EachStepTurnsAtMostFiveRecordsIntoHitsAndDropsTheRest) {
  List<Ref<RigidBody>> balls;
  for (int i = 0; i < 6; ++i) balls.Add(Lander({i * 1.0f, 3, 0}));
  const auto twice = Lander({0, 3, 5});
  // All six records are made before a step runs, so they compete for the same five places. Each
  // hit at speed 2 should give 2 × 2 = 4.
  for (const auto& ball : balls) castle->ProcessCollisionInfo(Landing(ball, 2));
  RunSteps(1);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(balls[i]->Velocity().y, 4, 0.01f) << i;
  EXPECT_EQ(balls[5]->Velocity(), kZero) << "dropped, not deferred";
  // A record that was merely held back would push the sixth ball in this second step.
  RunSteps(1);
  EXPECT_EQ(balls[5]->Velocity(), kZero);

  castle->ProcessCollisionInfo(Landing(twice, 2));
  castle->ProcessCollisionInfo(Landing(twice, 2));
  RunSteps(1);
  EXPECT_NEAR(twice->Velocity().y, 8, 0.01f) << "two hits of one object, two pushes";
}

TEST_F(Inflatable, WhatCannotBePushedIsLeftOut) {
  const auto stranger = Lander({0, 3, 0}, "Body", false);
  const auto rising = Lander({6, 3, 0});
  castle->ProcessCollisionInfo(Landing(stranger, 5));
  EXPECT_TRUE(castle->ImpactData().IsEmpty()) << "a body with no world object is skipped";
  castle->ProcessCollisionInfo(Landing(rising, -5));
  // Read after the record is made and before the step, so the two zero checks below cover
  // recording and processing separately.
  const Vec3 energyBefore = castle->energy;
  RunSteps(1);
  EXPECT_LE(rising->Velocity().y, 0) << "leaving the surface it is not thrown up";
  EXPECT_EQ(energyBefore, kZero);
  EXPECT_EQ(castle->energy, kZero) << "leaving the surface adds no energy";
}

TEST_F(Inflatable, TheEnergyStretchesTheVisualAndRelaxes) {
  const auto visual = SceneObject::Create("visual");
  castle->scaleTarget = visual;
  // The lander is made while the arguments are evaluated, so its extra frame passes before the
  // castle hears of the landing.
  castle->ProcessCollisionInfo(Landing(Lander({0, 3, 0}), 50));
  RunSteps(1);
  const Vec3 stretched = visual->LocalScale();
  EXPECT_LT(stretched.y, 1 - 0.05f) << "the energy points down, along the landing";
  EXPECT_EQ(stretched.z, 1);
  RunSeconds(3);
  EXPECT_NEAR(visual->LocalScale().y, 1, 0.01f);
}

TEST_F(Inflatable, AChildColliderRelaysCollisionsThatBeginOnIt) {
  // The relay is added to the child and looks for its target itself: after a frame it holds the
  // castle above it, while one with no such parent holds nothing.
  const auto tower = castle->Owner()->Find("tower");
  const auto relay = tower->Add<zvCollisionPassUpwards>();
  const auto lonely = SceneObject::Create("lonely")->Add<zvCollisionPassUpwards>();
  RunFrames(1);
  EXPECT_EQ(relay->target, castle);
  EXPECT_FALSE(lonely->target);
  const auto ball = Lander({0, 2, 0});
  // A real fall onto the child's collider. Nothing pulls the ball, so a passive bounce could
  // return at most the 4 it arrived with; more than that must come from the castle's push through
  // the relay.
  ball->SetVelocity({0, -4, 0});
  RunSteps(30);
  EXPECT_GT(ball->Velocity().y, 4) << "thrown back harder than it came";
}

// Surface and mattress.

TEST_F(Bouncers, ThePushOfOneContactIsCappedAndCreaturesGetTheMost) {
  // With proximity bodies off, the push goes to the lander itself and not to whatever lies near
  // the surface.
  const auto bouncer =
      Spawn(R"({"components": {"zvSurfaceBouncer": {"useProximityBodies": false}}})")->Get<zvSurfaceBouncer>();
  const auto mattress =
      Spawn(R"({"components": {"zvMatressBouncer": {"useProximityBodies": false}}})")->Get<zvMatressBouncer>();
  RunFrames(1);
  struct Case {
    const char* name;
    std::string_view type;
    float speed;
    float push;  ///< Metres a second given to a kilogram.
  };
  // The push is speed × 8 × 0.03, capped at 3: speed 5 gives 1.2, while 30 would give 7.2 and is
  // cut to 3. A creature gets the full 3 even at speed 1, where the formula would yield 0.24.
  const Case cases[] = {
      {"a slow prop", "Body", 5, 5 * 8 * 0.03f},
      {"a fast prop, capped", "Body", 30, 3},
      {"a slow creature gets the most", "Creature", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool onMattress : {false, true}) {
      const auto lander = Lander({0, 3, 0}, c.type);
      if (onMattress) {
        mattress->ProcessCollision(Landing(lander, c.speed));
      } else {
        bouncer->ProcessCollision(Landing(lander, c.speed));
      }
      RunSteps(1);
      EXPECT_NEAR(lander->Velocity().y, c.push, 0.02f);
      // The next case puts its lander in the same place, so this one has to go first.
      Destroy(lander->Owner());
    }
  }
  const auto twice = Lander({0, 3, 0});
  bouncer->ProcessCollision(Landing(twice, 5, 2));
  RunSteps(1);
  // The first contact gives one push of 1.2. The second adds the lander to the gathered list again
  // and pushes every entry, which makes two more: 3 × 1.2 = 3.6.
  EXPECT_NEAR(twice->Velocity().y, 3 * 1.2f, 0.05f) << "gathered again at the second contact, and pushed twice";
}

TEST_F(Bouncers, MasksKinematicLandersAndStrangersEndOrSkipTheBounce) {
  const auto bouncer = Spawn(R"({"components": {"zvSurfaceBouncer": {"useProximityBodies": false,
      "onlyBounceOffMask": true, "bounceMask": ["Default"]}}})")
                           ->Get<zvSurfaceBouncer>();
  RunFrames(1);
  const auto outside = Lander({0, 3, 0});
  // Each of the three landers breaks a single condition. This one has a world object and a free
  // body but the wrong layer; the later two keep their layer and lack the world object or the free
  // body.
  outside->Owner()->SetLayer(LayerByName("Water"));
  bouncer->ProcessCollision(Landing(outside, 5));
  RunSteps(1);
  EXPECT_EQ(outside->Velocity(), kZero) << "a collider outside the mask is ignored";
  const auto stranger = Lander({2, 3, 0}, "Body", false);
  bouncer->ProcessCollision(Landing(stranger, 5));
  RunSteps(1);
  EXPECT_EQ(stranger->Velocity(), kZero) << "without a world object";
  const auto rail = Lander({4, 3, 0});
  rail->SetKinematic(true);
  bouncer->ProcessCollision(Landing(rail, 5));
  RunSteps(1);
  EXPECT_EQ(rail->Velocity(), kZero);
}

TEST_F(Bouncers, NearbyBodiesAreThrownRatherThanTheLander) {
  const auto bouncer = Spawn(R"({"children": [{"name": "middle", "position": [0, 1, 0]}],
      "components": {"zvSurfaceBouncer": {"forceMask": ["Default"]}}})")
                           ->Get<zvSurfaceBouncer>();
  // The scale target also serves as the centre of the search for bodies, here at (0, 1, 0).
  bouncer->scaleTarget = bouncer->Owner()->Find("middle");
  RunFrames(1);
  // At 2.3 m, less its radius of 0.2, the lander's nearest point is 2.1 m from the centre and so
  // out of reach, although it is the one that landed. The sitter is 1 m away.
  const auto lander = Lander({2.3f, 1, 0});
  const auto sitter = Lander({1, 1, 0});
  bouncer->ProcessCollision(Landing(lander, 5));
  RunSteps(1);
  EXPECT_EQ(lander->Velocity(), kZero) << "outside the 1.8 m around the middle";
  EXPECT_GT(Length(sitter->Velocity()), 0.5f);
}

TEST_F(Bouncers, TheMattressWobblesThreeTimesOverOneAndAHalfSecondsAndIsHeardOncePerPointEight) {
  const auto mattress = Spawn(R"({"children": [{"name": "pile"}],
      "components": {"zvMatressBouncer": {"useProximityBodies": false, "soundClip": "interface/reward"}}})")
                            ->Get<zvMatressBouncer>();
  const auto pile = mattress->Owner()->Find("pile");
  mattress->scaleTarget = pile;
  // Lets more than the 0.8 s between sounds go by, so the first bounce is sure to be heard and its
  // time differs from the earlier one.
  RunSeconds(1);
  const float soundBefore = mattress->lastSoundPlay;
  mattress->ProcessCollision(Landing(Lander({0, 3, 0}), 5));
  EXPECT_GT(mattress->lastSoundPlay, soundBefore);
  const float firstSound = mattress->lastSoundPlay;
  float least = 1;
  float most = 1;
  int swings = 0;
  float last = 1;
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames(1);
    const float y = pile->LocalScale().y;
    least = std::min(least, y);
    most = std::max(most, y);
    // Counts crossings of the rest scale 1. Three full waves cross it five times between their
    // start and end; the upper bound leaves room for one more.
    if ((y - 1) * (last - 1) < 0) ++swings;
    last = y;
    // Making this lander runs a frame of its own that the loop does not sample.
    if (frame == 30) mattress->ProcessCollision(Landing(Lander({0, 3, 4}), 5));
  }
  EXPECT_EQ(mattress->lastSoundPlay, firstSound) << "the second bounce, 0.5 s later, is not heard";
  EXPECT_NEAR(least, 0.95f, 0.005f);
  EXPECT_GT(most, 1.02f);
  EXPECT_GE(swings, 5);
  EXPECT_LE(swings, 6);
  // A wobble restarted by the second bounce at about 0.5 s would last until about 2 s and still be
  // running when the loop ends.
  EXPECT_FALSE(mattress->isScaling) << "over 1.5 s after the first, not restarted";
  EXPECT_EQ(pile->LocalScale().y, 1);
}

// Trampoline.

class Trampoline : public Bouncers {
 protected:
  // Mat and piston both rest at the platform's origin, so the piston's depth is its local y with
  // the sign turned. The references are assigned before the frame runs, so the spring's first
  // update finds them in place.
  void SetUp() override {
    platform = Spawn(R"({"name": "trampoline", "components": {"zvZone": {"zones": [{"pTransform": ".", "radius": 3,
        "checkAbove": false, "checkBelow": false}]}}, "children": [
        {"name": "piston", "position": [0, 0, 0], "components": {"RigidBody": {"isKinematic": true}}},
        {"name": "mat", "position": [0, 0, 0]}]})");
    spring = platform->Add<zvSpringPlatform>();
    spring->piston = platform->Find("piston")->Get<RigidBody>();
    spring->overlapPosition = platform->Find("mat");
    spring->forceZone = platform->Get<zvZone>();
    spring->mask = LayerMask::Named({"Default"});
    spring->applyForce = 12;
    spring->centerFallOff = Curve::Linear(0, 0, 1, 1);
    RunFrames(1);
  }
  // Moves the piston below its rest position by the given depth in metres; a negative depth lifts
  // it above.
  void Press(float depth) { spring->piston->Owner()->SetLocalPosition({0, -depth, 0}); }

  Ref<SceneObject> platform;
  Ref<zvSpringPlatform> spring;
};

TEST_F(Trampoline, APressedMatThrowsWhatIsOnItByCompressionAndNearnessToTheMiddle) {
  struct Case {
    const char* name;
    float depth;
    Vec3 at;
    float least;
    float most;
  };
  // Half a metre counts as a full press, so 0.25 gives half of the force: 12 × 0.5 = 6. A depth of
  // 0.9 is held at full and gives 12. Off the middle the fall-off curve takes its share, so the
  // last case checks a range below 12.
  const Case cases[] = {
      {"at rest", 0, {0, 0.2f, 0}, 0, 0},
      {"above rest", -0.2f, {0, 0.2f, 0}, 0, 0},
      {"half pressed, middle", 0.25f, {0, 0.2f, 0}, 5.9f, 6.1f},
      {"over-pressed counts as full", 0.9f, {0, 0.2f, 0}, 11.9f, 12.1f},
      {"full, off the middle", 0.5f, {0.9f, 0.2f, 0}, 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ball = Lander(c.at);
    Press(c.depth);
    RunSteps(1);
    // Released before the checks, because the frames that follow, here and in the next Lander
    // call, would otherwise run with the mat still pressed.
    Press(0);
    EXPECT_GE(ball->Velocity().y, c.least);
    EXPECT_LE(ball->Velocity().y, c.most);
    Destroy(ball->Owner());
    RunFrames(1);
  }
}

TEST_F(Trampoline, OnlyHitsInsideItsZoneArePushed) {
  const auto beside = Lander({1.5f, 0.2f, 0});
  // Narrowed from 3 to 1, which leaves the ball at 1.5 outside although the mat is fully pressed.
  spring->forceZone->zones[0].radius = 1;
  Press(0.5f);
  RunSteps(1);
  EXPECT_EQ(beside->Velocity(), kZero);
}

}  // namespace
}  // namespace game
