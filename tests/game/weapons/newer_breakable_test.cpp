/*
 * Breaks objects by knocks, shots, blasts, fire, a time limit and turning them over, and checks
 * what holds a break back. Knocks and shots are handed over as ready-made messages, so nothing has
 * to move or collide. A break sets isDestroyed at once, but the object goes a little later; the
 * tests therefore read the flag right after a blow and the null reference after running frames.
 * BlastListener, put on relay objects, children and joint targets, counts what is passed on to
 * them.
 */
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/explosion_kill_trigger.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using zvPhysicsV2::zvBreakableObject;

/// Counts the messages that a breakable relays and broadcasts.
class BlastListener : public Component {
  ZV_TYPE(BlastListener, Component);

 public:
  // A break calls ExplosionEvent on the relay objects and Explode on the children; a joint's
  // messenger calls OnJointBreak on its target.
  int explosionEvents = 0;
  int explodes = 0;
  int jointBreaks = 0;

  void ExplosionEvent() { ++explosionEvents; }
  void Explode() { ++explodes; }
  void OnJointBreak() { ++jointBreaks; }
};
ZV_DESCRIBE(BlastListener, "test") { ZV_OPERATIONS(ExplosionEvent, Explode, OnJointBreak); }

class NewerBreakables : public WorldObjectTest {
 protected:
  Ref<zvBreakableObject> Breakable(std::string_view fields = "") {
    // The fields fill an otherwise empty object, so unlike a list's later entries they take no
    // leading comma.
    const auto object = Spawn(fmt::format(R"({{"components": {{"BoxCollider": {{}},
        "zvPhysicsV2.zvBreakableObject": {{ {} }}}}}})",
                                          fields));
    // One frame passes before the breakable is handed to the test, so it is struck after its start
    // and not during it.
    RunFrames(1);
    return object->Get<zvBreakableObject>();
  }
  /// A knock at that speed, from something on the given layer.
  static void Knock(const Ref<zvBreakableObject>& breakable, float speed, std::string_view tag = "Untagged") {
    // The knocker needs no body or collider: the speed travels in the collision, and the object
    // supplies the tag.
    const auto other = SceneObject::Create("knocker");
    other->SetTag(std::string(tag));
    Collision collision;
    collision.object = other;
    collision.relativeVelocity = {speed, 0, 0};
    breakable->Owner()->Notify<Hook::CollisionBegan>(collision);
  }
  static void Shoot(const Ref<zvBreakableObject>& breakable, int killPower) {
    breakable->HitByBullet(zvBulletMessage{.killPower = killPower});
  }
};

TEST_F(NewerBreakables, KnocksAddUpAndFadeOverTheFallOff) {
  struct Case {
    float first;
    double gap;  // seconds
    float second;
    bool breaks;
  };
  for (const Case& c :
       {Case{10, 0, 0, false}, Case{10.5f, 0, 0, true}, Case{6, 0.5, 6, false}, Case{6, 0.2, 6, true}}) {
    const auto breakable = Breakable();
    Knock(breakable, c.first);
    // A second speed of 0 means that there is no second knock.
    if (c.second > 0) {
      RunSeconds(c.gap);
      Knock(breakable, c.second);
    }
    EXPECT_EQ(breakable->isDestroyed, c.breaks) << c.first << " then " << c.second << " after " << c.gap;
  }
}

TEST_F(NewerBreakables, ABrokenOneRelaysItsBreakLeavesItsReplacementAndGoes) {
  WriteContent("templates/test_broken.json", R"({"rotation": [0, 45, 0], "children": [
      {"name": "blast", "components": {"SphereCollider": {}, "zvExplosionKillTrigger": {"useExplosiveForce": false}}}]})");
  const auto relay = Spawn(R"({"components": {"BlastListener": {}}})");
  // The breakable itself is not turned, so the 45 degrees found later can come only from the
  // template.
  const auto breakable = Breakable(R"("spawnOnBreak": "test_broken", "orientate": false)");
  breakable->relayObjects = {relay};
  const auto child = Spawn(R"({"components": {"BlastListener": {}}})");
  child->SetParent(breakable->Owner());
  // It is moved away from the origin so that the position check shows the replacement appearing
  // where the breakable stood.
  breakable->Owner()->SetPosition({2, 1, 0});

  breakable->HitExplosion();
  EXPECT_TRUE(breakable->isDestroyed);
  EXPECT_EQ(relay->Get<BlastListener>()->explosionEvents, 1);
  EXPECT_EQ(child->Get<BlastListener>()->explodes, 1);
  const auto blast = FindInScenes<zvExplosionKillTrigger>();
  ASSERT_TRUE(blast);
  EXPECT_FLOAT_EQ(blast->explosionForce, 0.5f) << "a break set off by a blast gives a weak one";
  EXPECT_LT(Distance(blast->Owner()->Parent()->Position(), Vec3{2, 1, 0}), 1e-4f);
  EXPECT_NEAR(blast->Owner()->Parent()->LocalEuler().y, 45, 0.01f) << "the template's own turn";
  RunFrames(1);
  EXPECT_FALSE(breakable);
  // The child goes along with its parent.
  EXPECT_FALSE(child);
}

TEST_F(NewerBreakables, ShotsCountTheirKillPower) {
  struct Case {
    int needed;
    List<int> shots;
    int breaksAt;  // the shot that breaks it, from 1; 0 for none
  };
  // Three shots of 1 reach 3 at the third, a single 5 passes it at once, and a need of 0 means
  // that shots never break it.
  for (const Case& c : {Case{3, {1, 1, 1}, 3}, Case{3, {5}, 1}, Case{0, {5, 5}, 0}}) {
    const auto breakable = Breakable(fmt::format(R"("triggerByBullet": {})", c.needed));
    int brokeAt = 0;
    // The loop ends at the break, so a broken object gets no further shots.
    for (int i = 0; i < c.shots.Count() && !brokeAt; ++i) {
      Shoot(breakable, c.shots[i]);
      if (breakable->isDestroyed) brokeAt = i + 1;
    }
    EXPECT_EQ(brokeAt, c.breaksAt) << "needing " << c.needed;
  }
}

TEST_F(NewerBreakables, AnInvincibleOneIgnoresEverythingUntilItsTimeIsOver) {
  const auto breakable = Breakable(R"("triggerByBullet": 2)");
  breakable->SetInvincible(2);
  EXPECT_TRUE(breakable->IsInvincible());
  Knock(breakable, 50);
  Shoot(breakable, 1);
  // Even a direct call to break it is refused while the time runs.
  breakable->BreakObject();
  EXPECT_FALSE(breakable->isDestroyed);
  // Had this shot counted, the one after the wait would be the second of the two needed and would
  // break it.
  EXPECT_EQ(breakable->takenBullets, 0);
  RunSeconds(2.1);
  Shoot(breakable, 1);
  EXPECT_EQ(breakable->takenBullets, 1) << "the first after it counts";
  EXPECT_FLOAT_EQ(breakable->invincibleTime, -1);
  EXPECT_FALSE(breakable->ignoreBreaking);
  EXPECT_FALSE(breakable->IsInvincible());
}

TEST_F(NewerBreakables, ADormantOneTakesShotsButBreaksOnlyOnceActive) {
  const auto breakable = Breakable(R"("startActive": false, "triggerByBullet": 2, "triggerByFire": true)");
  Knock(breakable, 50);
  breakable->HitExplosion();
  Shoot(breakable, 1);
  Shoot(breakable, 1);
  EXPECT_FALSE(breakable->isDestroyed) << "only the shot count grows";
  // The count has reached the two needed, yet it holds because it is not active.
  EXPECT_EQ(breakable->takenBullets, 2);

  breakable->HitByFire();
  EXPECT_TRUE(breakable->startActive) << "a flame brings it into play";
  EXPECT_FALSE(breakable->Owner()->ChildCount()) << "without a flame to be seen";
  // The fire is cleared so that the shot, the third against a need of two, is what breaks it.
  breakable->onFire = false;
  Shoot(breakable, 1);
  EXPECT_TRUE(breakable->isDestroyed);
}

TEST_F(NewerBreakables, ATimeLimitBreaksItOnceAndAnEarlierBreakCancelsIt) {
  const auto timed = Breakable(R"("limitedByTime": 4)");
  const auto shot = Breakable(R"("limitedByTime": 4)");
  const auto relay = Spawn(R"({"components": {"BlastListener": {}}})");
  shot->relayObjects = {relay};
  RunSeconds(2);
  // The bullet field is left at its default, under which one shot of power 1 is enough.
  Shoot(shot, 1);
  EXPECT_TRUE(shot->isDestroyed);
  EXPECT_FALSE(timed->isDestroyed);
  // This brings the time to 4.2 s, past the limit of both, so a second break of the shot one would
  // show in the relay's count.
  RunSeconds(2.2);
  EXPECT_FALSE(timed);
  EXPECT_EQ(relay->Get<BlastListener>()->explosionEvents, 1) << "the shot one did not break again";
}

TEST_F(NewerBreakables, FireBreaksAfterItsBurnTimeUnlessPutOut) {
  const auto burning = Breakable(R"("triggerByFire": true, "canBurn": true, "burnTime": 1)");
  const auto saved = Breakable(R"("triggerByFire": true, "canBurn": true, "burnTime": 1)");
  for (const auto& breakable : {burning, saved}) {
    // Each breakable gets a flame of its own, set before the fire reaches it.
    const auto flame = Spawn(R"({"components": {"zvFireObject": {}}})");
    breakable->flamePrefab = flame;
    breakable->HitByFire();
    EXPECT_TRUE(breakable->IsBurning());
  }
  RunSeconds(0.5);
  saved->EndBurning();
  EXPECT_FALSE(saved->IsBurning());
  // In all 1.2 s have passed, more than the burn time of 1; the saved one was put out halfway.
  RunSeconds(0.7);
  EXPECT_FALSE(burning);
  EXPECT_TRUE(saved);
}

TEST_F(NewerBreakables, FireTaggedKnocksSetItAlightEvenWithKnocksOff) {
  // A break point of -1 switches knocks off, so even a speed of 100 does nothing.
  const auto breakable = Breakable(R"("breakPoint": -1, "triggerByFire": true, "burnTime": 1)");
  Knock(breakable, 100);
  EXPECT_FALSE(breakable->isDestroyed);
  EXPECT_FALSE(breakable->onFire);
  // The tag sets it alight and not the force: a speed of 1 is enough.
  Knock(breakable, 1, "fire");
  EXPECT_TRUE(breakable->onFire);
}

TEST_F(NewerBreakables, NothingBreaksAShrunkOneOrOneTurnedOverWithoutTheRule) {
  const auto shrunk = Breakable();
  // One thin axis is enough to make it count as shrunk, although the other two keep their full
  // size.
  shrunk->Owner()->SetLocalScale({0.05f, 1, 1});
  shrunk->BreakObject();
  EXPECT_FALSE(shrunk->isDestroyed);

  const auto flips = Breakable(R"("breakIfInverted": true)");
  const auto stays = Breakable();
  // Half a turn about the forward axis points their up axis straight down.
  for (const auto& breakable : {flips, stays}) breakable->Owner()->SetRotation(AngleAxis(180, kForward));
  RunFrames(1);
  EXPECT_FALSE(flips);
  EXPECT_FALSE(stays->isDestroyed);
}

TEST_F(NewerBreakables, AJointBreakIsPassedOnOnce) {
  const auto target = Spawn(R"({"components": {"BlastListener": {}}})");
  // With a break force of 0 the joint gives way by itself within the steps below, so the target
  // has to be set before they run.
  const auto hinge = Spawn(R"({"components": {"RigidBody": {"useGravity": false}, "SphereCollider": {},
      "FixedJoint": {"breakForce": 0}, "zvPhysicsV2.JointBreakMessenger": {}}})");
  hinge->Get<zvPhysicsV2::JointBreakMessenger>()->target = target;
  RunSteps(3);
  EXPECT_EQ(target->Get<BlastListener>()->jointBreaks, 1);
  // The messenger removes itself once it has passed the break on, so it cannot report a second
  // one.
  EXPECT_FALSE(hinge->Get<zvPhysicsV2::JointBreakMessenger>());
}

}  // namespace
}  // namespace game
