/*
 * Checks ropes and balloons from the tie to the release. Tying a rope gives it an id, joins its
 * joint to a body or to a point in the world, draws its line and wakes the components beside it;
 * for a body, a fixing on that body also lists the rope. Upward components and balloons add a lift
 * that is shared out according to what the far end is tied to. Managers and makers then work on
 * whole groups of balloons. Joints and objects go away over a frame or a step, so many checks run
 * one first.
 */
#include <functional>

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/line_drawer.h"
#include "game/mechanics/physics/attachments.h"
#include "game/mechanics/physics/balloons.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts the rope events that reach a component beside the rope.
class RopeListener : public zvAttachmentComponent {
  ZV_TYPE(RopeListener, zvAttachmentComponent);

 public:
  // Both counts go up once per call, so a test can tell a repeated event from a single one.
  int releases = 0;
  int resets = 0;

  void OnReleaseAttachment() override { ++releases; }
  void OnResetAttachment() override { ++resets; }
};
ZV_DESCRIBE(RopeListener, "test") {}

class Ropes : public WorldObjectTest {
 protected:
  /// A light ball on a rope of `length` metres, not yet tied.
  Ref<SceneObject> Rope(const Vec3& at, std::string_view extra = "", float length = 2) {
    // The extra text follows the rope component inside the components object, so it has to start
    // with a comma. The connected anchor is not worked out by the joint, which leaves it to the
    // code that ties the rope.
    const auto rope = Spawn(fmt::format(R"({{"components": {{
        "RigidBody": {{"mass": 0.05, "useGravity": false}}, "SphereCollider": {{"radius": 0.1}},
        "ConfigurableJoint": {{"autoConfigureConnectedAnchor": false, "xMotion": "Limited", "yMotion": "Limited",
                               "zMotion": "Limited", "linearLimit": {}}},
        "zvAttachment": {{"connect": "."}} {}}}}})",
                                        length, extra));
    rope->SetPosition(at);
    return rope;
  }
  /// A heavy body to tie ropes to, with a point on it to tie them at.
  Ref<RigidBody> Post(const Vec3& at, bool kinematic = false) {
    // The child named top lies on the upper face of the 1 m box. A post placed at y = 0.5
    // therefore stands on the ground and is tied at y = 1.
    const auto post = Spawn(fmt::format(R"({{"components": {{"RigidBody": {{"mass": 20, "isKinematic": {}}},
        "BoxCollider": {{"size": [0.3, 1, 0.3]}}}}, "children": [{{"name": "top", "position": [0, 0.5, 0]}}]}})",
                                        kinematic));
    post->SetPosition(at);
    return post->Get<RigidBody>();
  }
  static Ref<SceneObject> TopOf(const Ref<RigidBody>& body) { return body->Owner()->Find("top"); }
};

TEST_F(Ropes, ARopeTiedToTheWorldMarksItsPointAndActivatesItsListeners) {
  const auto rope = Rope({0, 2, 0}, R"(, "RopeListener": {})");
  const auto point = SceneObject::Create("point");
  point->SetPosition({0, 1, 0});
  const auto attachment = rope->Get<zvAttachment>();
  // Without a body the rope is tied to the world at the location's position.
  attachment->AttachToBody({.location = point, .rb = nullptr});

  EXPECT_GE(attachment->attachmentId, 1);
  EXPECT_FALSE(attachment->fixing);
  const auto joint = rope->Get<ConfigurableJoint>();
  EXPECT_FALSE(joint->ConnectedBody());
  // With no connected body, the joint's anchor is a point in world space. For a body it is in that
  // body's own space, as the next test shows.
  EXPECT_LT(Distance(joint->ConnectedAnchor(), Vec3{0, 1, 0}), 1e-4f);
  ASSERT_TRUE(attachment->lineDrawer);
  ASSERT_TRUE(attachment->lineDrawer->B);
  EXPECT_EQ(attachment->lineDrawer->B->Name(), "worldConnection");
  EXPECT_LT(Distance(attachment->lineDrawer->B->Position(), Vec3{0, 1, 0}), 1e-4f);
  // The ball is at y = 2 and the tie at y = 1, so the line measures 1 m although the joint would
  // allow 2.
  EXPECT_NEAR(attachment->lineLength(), 1, 1e-4f);
  const auto listener = rope->Get<RopeListener>();
  EXPECT_TRUE(listener->listening);
  EXPECT_EQ(attachment->attachmentComponents.Count(), 1);

  attachment->ReleaseAttachment();
  attachment->ReleaseAttachment();
  EXPECT_EQ(listener->releases, 2) << "each release is told";
  // Destroying the joint takes effect by the end of the frame, so it is looked up only after one
  // has run.
  RunFrames(1);
  EXPECT_FALSE(rope->Get<ConfigurableJoint>()) << "the joint went with the first";
  EXPECT_NEAR(attachment->lineLength(), 1, 1e-4f) << "a hidden rope still measures";
}

TEST_F(Ropes, RopesOnOneBodyAreListedByIdAndLeaveTheListOneByOne) {
  const auto post = Post({0, 0.5f, 0});
  const auto a = Rope({0, 2, 0})->Get<zvAttachment>();
  const auto b = Rope({1, 2, 0})->Get<zvAttachment>();
  a->AttachToBody({.location = TopOf(post), .rb = post});
  b->AttachToBody({.location = TopOf(post), .rb = post});
  EXPECT_EQ(b->attachmentId, a->attachmentId + 1);
  // The post was made without a fixing; tying the first rope added it, and the second rope joined
  // the same list.
  const auto fixing = post->Owner()->Get<zvAttachmentFixing>();
  ASSERT_TRUE(fixing);
  EXPECT_EQ(a->rb, post);
  EXPECT_EQ(a->Get<ConfigurableJoint>()->ConnectedBody(), post);
  // The tie is at y = 1 in the world and the post's centre at 0.5, so the anchor in the post's own
  // space is 0.5 up.
  EXPECT_LT(Distance(a->Get<ConfigurableJoint>()->ConnectedAnchor(), Vec3{0, 0.5f, 0}), 1e-4f);

  fixing->AddAttachment(a);
  EXPECT_EQ(fixing->attachments->Count(), 2) << "the same id again is refused";
  a->ReleaseAttachment();
  EXPECT_TRUE(fixing->HasConnecteAttachments());
  EXPECT_FALSE(fixing->attachments->Contains(a->attachmentId));
  // This rope is never released. The fixing has to notice by itself that the listed object is
  // gone.
  Destroy(b->Owner());
  RunFrames(1);
  EXPECT_FALSE(fixing->HasConnecteAttachments()) << "a destroyed rope is dropped";
}

TEST_F(Ropes, AResetMovesTheFarEndAndAResetToNothingReleases) {
  const auto first = Post({0, 0.5f, 0});
  const auto second = Post({3, 0.5f, 0});
  const auto rope = Rope({0, 2, 0}, R"(, "RopeListener": {})");
  const auto attachment = rope->Get<zvAttachment>();
  attachment->AttachToBody({.location = TopOf(first), .rb = first});
  attachment->ResetTarget({.location = TopOf(second), .rb = second});
  EXPECT_EQ(attachment->rb, second);
  EXPECT_EQ(rope->Get<ConfigurableJoint>()->ConnectedBody(), second);
  EXPECT_EQ(attachment->lineDrawer->B, second->Owner()) << "the body's own origin";
  // A fixing is added by a tie and not by a reset, so moving the far end here leaves the rope
  // without one.
  EXPECT_FALSE(attachment->fixing) << "the second body has no fixing of its own";
  EXPECT_EQ(rope->Get<RopeListener>()->resets, 1);

  // The location is still given; the missing body alone turns the reset into a release.
  attachment->ResetTarget({.location = TopOf(second), .rb = nullptr});
  EXPECT_TRUE(attachment->released);
  EXPECT_EQ(rope->Get<RopeListener>()->releases, 1);
}

TEST_F(Ropes, AStaticFixingRefusesATieToTheWorld) {
  const auto rope = Rope({0, 2, 0}, R"(, "RopeListener": {})");
  const auto attachment = rope->Get<zvAttachment>();
  // With this flag set, a tie without a body is turned away before an id, a line or a listener is
  // set up. The id of 0 is what a rope has before its first tie.
  attachment->allowStaticFixing = true;
  attachment->AttachToBody({.location = rope, .rb = nullptr});
  EXPECT_EQ(attachment->attachmentId, 0);
  EXPECT_FALSE(attachment->lineDrawer);
  EXPECT_FALSE(rope->Get<RopeListener>()->listening);
}

/// A rope-held float with an upward component that lifts its own body.
class UpwardRopes : public Ropes {
 protected:
  Ref<zvUpwardsAttachmentComponent> Float(const Ref<RigidBody>& post, float length = 2) {
    // The ball starts 1 m above the tie, short of the 3 m at which the component lets go. Its lift
    // starts from 0 and is aimed at 10, on the ball's own body.
    const auto rope =
        Rope(TopOf(post)->Position() + Vec3{0, 1, 0},
             R"(, "zvUpwardsAttachmentComponent": {"startForce": 0, "forceFact": 10, "targetRb": "."})", length);
    rope->Get<zvAttachment>()->AttachToBody({.location = TopOf(post), .rb = post});
    return rope->Get<zvUpwardsAttachmentComponent>();
  }
};

TEST_F(UpwardRopes, TheLiftRampsOverASecondAndAHalfThenStepsTowardItsAim) {
  const auto lift = Float(Post({0, 0.5f, 0}, true));
  EXPECT_TRUE(lift->attached);
  RunSeconds(0.75);
  // Half of the 1.5 s ramp has passed, so the force is half of 10.
  EXPECT_NEAR(lift->currentForce, 5, 0.5f) << "half way up the ramp";
  RunSeconds(1);
  EXPECT_FLOAT_EQ(lift->currentForce, 10);
  lift->forceFact = 11;
  RunSteps(1);
  // After the ramp, the force moves by 0.2 a step: 10.2, 10.4, 10.6, 10.8 and 11. The five further
  // steps are one more than it needs, which shows that it stops there.
  EXPECT_NEAR(lift->currentForce, 10.2f, 1e-4f);
  RunSteps(5);
  EXPECT_FLOAT_EQ(lift->currentForce, 11) << "snaps within a step";
}

TEST_F(UpwardRopes, HowMuchOfTheLiftStaysWithTheFloat) {
  // Tied to a kinematic post, the float gets none of its lift; tied to the world, 0.3 of it; once free, all of it.
  const auto post = Post({0, 0.5f, 0}, true);
  const auto still = Float(post);
  const auto point = SceneObject::Create("point");
  point->SetPosition({5, 1, 0});
  const auto anchored = Rope({5, 2, 0}, R"(, "zvUpwardsAttachmentComponent": {"forceFact": 10, "targetRb": "."})", 2);
  anchored->Get<zvAttachment>()->AttachToBody({.location = point, .rb = nullptr});
  // Two seconds outlast the ramp, so both lifts are at their full 10 when they are compared.
  RunSeconds(2);
  // What three steps add, from rest half a metre above the tie point, within the rope's reach.
  const auto gain = [this](const Ref<RigidBody>& body, const Ref<SceneObject>& tie) {
    // The same start for each measurement makes the gains comparable: the same offset from the
    // tie, no speed and the same number of steps.
    body->Owner()->SetPosition(tie->Position() + Vec3{0, 0.5f, 0});
    body->SetVelocity(kZero);
    RunSteps(3);
    return body->Velocity().y;
  };
  EXPECT_NEAR(gain(still->targetRb, TopOf(post)), 0, 0.05f);
  const float share = gain(anchored->Get<RigidBody>(), point);
  still->attachment()->ReleaseAttachment();
  EXPECT_FALSE(still->attached);
  // The released joint needs this frame to go away; until then it could still hold the ball back.
  RunFrames(1);
  const float full = gain(still->targetRb, TopOf(post));
  EXPECT_GT(full, 5);
  EXPECT_NEAR(share / full, 0.3f, 0.03f);
}

TEST_F(UpwardRopes, ARopeDrawnPastThreeMetresLetsGo) {
  // The joint allows 10 m here, so at 3.2 m it is the component's own limit that ends the tie and
  // not the joint.
  const auto lift = Float(Post({0, 0.5f, 0}, true), 10);
  RunSteps(1);
  EXPECT_TRUE(lift->attached);
  lift->targetRb->Owner()->SetPosition(TopOf(lift->attachment()->rb)->Position() + Vec3{0, 3.2f, 0});
  RunSteps(1);
  EXPECT_FALSE(lift->attached);
  EXPECT_TRUE(lift->attachment()->released);
}

class BalloonRopes : public Ropes {
 protected:
  Ref<zvBalloonAttachment> Balloon(const Vec3& at) {
    // The lift acts at the child named top on the balloon, and the joint lets the rope run to 1.5
    // m. The breakable is there for the tests that pop a balloon.
    const auto balloon = Spawn(R"({"components": {
        "RigidBody": {"mass": 0.02, "useGravity": false, "drag": 1}, "SphereCollider": {"radius": 0.2},
        "ConfigurableJoint": {"autoConfigureConnectedAnchor": false, "xMotion": "Limited", "yMotion": "Limited",
                              "zMotion": "Limited", "linearLimit": 1.5},
        "zvBalloonAttachment": {"connect": ".", "targetTop": "./top"},
        "zvPhysicsV2.zvBreakableObject": {"breakPoint": -1}},
        "children": [{"name": "top", "position": [0, 0.2, 0]}]})");
    balloon->SetPosition(at);
    return balloon->Get<zvBalloonAttachment>();
  }
};

TEST_F(BalloonRopes, ATiedBalloonLiftsItsBodyAtItsTopAndALetGoOneLiftsOnlyItself) {
  AddGround();
  const auto crate = Spawn(R"({"components": {"RigidBody": {"mass": 1, "useGravity": false},
      "BoxCollider": {"size": [0.3, 0.3, 0.3]}}, "children": [{"name": "top"}]})");
  crate->SetPosition({0, 3, 0});
  const auto body = crate->Get<RigidBody>();
  const auto balloon = Balloon({0, 4.2f, 0});
  balloon->AttachToBody({.location = crate->Find("top"), .rb = body});
  RunSteps(1);
  // The lift climbs by 0.2 a step from 0, so it reaches its resting value of 1 in the fifth step.
  EXPECT_NEAR(balloon->currentForce, 0.2f, 1e-4f);
  RunSteps(4);
  EXPECT_FLOAT_EQ(balloon->currentForce, 1) << "its resting lift in five steps";
  EXPECT_GT(body->Velocity().y, 0.1f);

  // Once let go, the balloon rises on its own and the crate is left alone.
  balloon->EndBalloon();
  RunSteps(2);
  EXPECT_FALSE(balloon->IsConnected()) << "the joint gave way";
  // Gravity is off for the crate, so it would keep the speed it gained while tied. Clearing it
  // means that any new speed would have to come from the balloon.
  body->SetVelocity(kZero);
  const float start = balloon->currentForce;
  RunSteps(10);
  // Ten steps of 0.2 add 2, far short of the aim of 75, so the climb is still even.
  EXPECT_NEAR(balloon->currentForce, start + 2, 1e-3f) << "climbing toward 75 by 0.2 a step";
  EXPECT_NEAR(body->Velocity().y, 0, 0.05f) << "the crate does not follow";
  EXPECT_GT(balloon->Get<RigidBody>()->Velocity().y, 0.5f);
}

// However a balloon comes loose, by its own call, by the holder's plain release (as canisters and packs let go), or by
// its joint going, its lift is its own from then on.
TEST_F(BalloonRopes, HoweverItComesLooseAFreedBalloonLiftsOnlyItself) {
  // Each entry loosens the balloon by another route, and the same checks follow. The last two
  // touch only the joint, so the balloon has to find out for itself that it is free.
  const struct {
    std::string_view way;
    std::function<void(zvBalloonAttachment&)> letGo;
  } ways[] = {
      {"EndBalloon", [](zvBalloonAttachment& balloon) { balloon.EndBalloon(); }},
      {"ReleaseAttachment", [](zvBalloonAttachment& balloon) { balloon.ReleaseAttachment(); }},
      {"joint destroyed", [](zvBalloonAttachment& balloon) { Destroy(balloon.cf); }},
      {"joint broken", [](zvBalloonAttachment& balloon) { balloon.cf->breakForce = 0; }},
  };
  float x = 0;
  for (const auto& [way, letGo] : ways) {
    const auto crate = Spawn(R"({"components": {"RigidBody": {"mass": 1, "useGravity": false},
        "BoxCollider": {"size": [0.3, 0.3, 0.3]}}, "children": [{"name": "top"}]})");
    crate->SetPosition({x, 3, 0});
    const auto body = crate->Get<RigidBody>();
    const auto balloon = Balloon({x, 4.2f, 0});
    // Each pass uses a place 5 m further on, because the crates and balloons of the earlier passes
    // stay in the scene.
    x += 5;
    balloon->AttachToBody({.location = crate->Find("top"), .rb = body});
    // Six steps are one more than the lift needs to reach its resting value.
    RunSteps(6);
    ASSERT_GT(body->Velocity().y, 0.1f) << way << ": tied, it lifts the crate";
    letGo(*balloon);
    RunSteps(2);
    body->SetVelocity(kZero);
    const float start = balloon->Owner()->Position().y;
    RunSteps(25);
    EXPECT_NEAR(body->Velocity().y, 0, 0.05f) << way << ": the crate does not follow";
    EXPECT_GT(balloon->Get<RigidBody>()->Velocity().y, 0.3f) << way << ": the balloon rises";
    EXPECT_GT(balloon->Owner()->Position().y, start + 0.1f) << way;
  }
}

TEST_F(BalloonRopes, ABalloonPopsFarUpReleasedOrNot) {
  const auto post = Post({0, 0.5f, 0}, true);
  const auto tied = Balloon({0, 2, 0});
  const auto loose = Balloon({5, 2, 0});
  tied->AttachToBody({.location = TopOf(post), .rb = post});
  loose->AttachToBody({.location = TopOf(post), .rb = post});
  loose->EndBalloon();
  RunFrames(2);
  // Both still exist at an ordinary height, the ended one too, so it is the jump of 1001 m that
  // breaks them. A reference tests false once its object has been destroyed.
  ASSERT_TRUE(tied);
  ASSERT_TRUE(loose);
  for (const auto& balloon : {tied, loose})
    balloon->Owner()->SetPosition(balloon->Owner()->Position() + Vec3{0, 1001, 0});
  RunFrames(2);
  EXPECT_FALSE(tied) << "its breakable broke it";
  EXPECT_FALSE(loose);
}

TEST_F(BalloonRopes, AFixingKeepsTheFirstOfAnIdAndLetsAllGo) {
  const auto fixing = SceneObject::Create("fixing")->Add<zvBalloonFixing>();
  // The list may not exist yet, and the question has to be answered without it.
  EXPECT_FALSE(fixing->HasConnectedBalloons()) << "never given a balloon";
  const auto a = Balloon({0, 2, 0});
  const auto b = Balloon({1, 2, 0});
  a->balloonId = 7;
  b->balloonId = 7;
  fixing->AddBalloon(a, kZero);
  fixing->AddBalloon(b, kZero);
  // The second balloon has the same id, and the entry already there is kept. It is therefore out
  // of reach when the fixing lets its balloons go, and keeps its resting lift of 1.
  EXPECT_EQ(fixing->balloons->Get(7), a);
  fixing->RemoveAllBalloons();
  EXPECT_FALSE(fixing->HasConnectedBalloons());
  EXPECT_EQ(a->forceFact, zvBalloonAttachment::kReleasedForce);
  EXPECT_EQ(b->forceFact, 1) << "never listed, never ended";
}

TEST_F(BalloonRopes, TheManagerCapsTheListAndDetachesALaunchersLastBalloon) {
  const auto manager = zvBalloonManager::GetInstance();
  EXPECT_EQ(zvBalloonManager::GetInstance(), manager);
  // A limit of 3 makes the fourth balloon the one that overflows the list.
  manager->maxBalloons = 3;
  const int launcher = manager->GetNextGunId();
  EXPECT_EQ(launcher, 1);
  const auto post = Post({0, 0.5f, 0}, true);
  List<Ref<zvBalloonAttachment>> made;
  for (int i = 0; i < 4; ++i) {
    made.Add(Balloon({float(i), 2, 0}));
    made.Last()->AttachToBody({.location = TopOf(post), .rb = post});
    made.Last()->gunId = launcher;
    // The number returned goes on counting past the limit: the fourth balloon gets 3 even though
    // the oldest leaves the list to make room.
    EXPECT_EQ(manager->AddBalloon(made.Last()), i);
  }
  EXPECT_EQ(manager->balloons->Count(), 3);
  EXPECT_EQ(made[0]->forceFact, zvBalloonAttachment::kReleasedForce) << "the oldest ended";

  manager->DetachLastBalloon(launcher + 1);
  EXPECT_EQ(manager->balloons->Count(), 3) << "a launcher with nothing tied only logs";
  // The list now holds balloons 1, 2 and 3 of this launcher. With 1 destroyed, the search has to
  // step over a dead entry; it drops it and ends 3, which leaves 2 alone.
  Destroy(made[1]->Owner());
  RunFrames(1);
  manager->DetachLastBalloon(launcher);
  EXPECT_EQ(made[3]->forceFact, zvBalloonAttachment::kReleasedForce) << "the later of the two";
  EXPECT_EQ(made[2]->forceFact, 1);
  EXPECT_EQ(manager->balloons->Count(), 1) << "the destroyed one was dropped on the way";
}

TEST_F(BalloonRopes, AMakerTiesOneBalloonEachIntervalUpToItsCount) {
  WriteContent("templates/test_balloon.json", R"({"components": {
      "RigidBody": {"mass": 0.02, "useGravity": false}, "SphereCollider": {"radius": 0.2},
      "ConfigurableJoint": {"autoConfigureConnectedAnchor": false},
      "zvBalloonAttachment": {"connect": "."}}})");
  const auto cart = Spawn(R"({"components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {},
      "zvBalloonMaker": {"balloonsToMake": 2, "makeInterval": 2, "balloon": "test_balloon"}}})");
  // The first balloon comes after a full interval of 2 s and not at the start, so nothing has been
  // tied at 1.9 s, and one has at 2.2 s.
  RunSeconds(1.9);
  EXPECT_FALSE(cart->Get<zvAttachmentFixing>());
  RunSeconds(0.3);
  ASSERT_TRUE(cart->Get<zvAttachmentFixing>());
  EXPECT_EQ(cart->Get<zvAttachmentFixing>()->attachments->Count(), 1);
  // By 8.2 s four intervals have passed, but the count of two stops the maker after the second.
  RunSeconds(6);
  EXPECT_EQ(cart->Get<zvBalloonMaker>()->balloonsMade, 2);
  EXPECT_EQ(cart->Get<zvAttachmentFixing>()->attachments->Count(), 2);
}

}  // namespace
}  // namespace game
