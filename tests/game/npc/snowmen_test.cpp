/*
 * Checks a snowman's two behaviours: the bounce of its body parts while it moves, and its collapse
 * into separate objects. The fixture writes two templates, spawns a snowball manager and builds a
 * snowman whose three parts each take a different way through the collapse: one is replaced by a
 * snowball, one has a limb with its own settings, and one has no limb. The bounce test drives the
 * animator by hand frame by frame, while the collapse test calls it once and then looks for the
 * parts under the snowman's parent.
 */
#include <cmath>

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/auto_destroy.h"
#include "game/npc/creatures/snowball.h"
#include "game/npc/creatures/snowman_animator.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts the named message that a dropped part is sent.
class GingerEar : public Component {
  ZV_TYPE(GingerEar, Component);

 public:
  int heard = 0;
  void NotifyGinger() { ++heard; }
};
// Lists `NotifyGinger` as an operation under its name, since the collapse reaches it by name and
// knows nothing of this type.
ZV_DESCRIBE(GingerEar, "test") { ZV_OPERATIONS(NotifyGinger); }

/// A snowman of three balls and an arm under a crowd, its animator on its root, and the wild's snowball manager.
class SnowmanBodies : public WorldObjectTest {
 protected:
  SnowmanBodies() {
    // The templates have to exist before the spawns below name them.
    WriteContent("templates/test/puff.json", R"({"name": "puff", "tag": "Puff"})");
    WriteContent("templates/test/wild_ball.json", R"({"name": "wild ball", "components": {
        "RigidBody": {"useGravity": false}, "SphereCollider": {}, "zvNavigation.zvSnowBall": {"sphereCol": ".", "rb": "."}}})");
    Spawn(R"({"components": {"zvNavigation.zvSnowballManager": {"snowballPrefab": "test/wild_ball"}}})");
    crowd = Spawn(R"({"name": "crowd"})");
    // Each part's collider sits on an inactive child, so the collapse has something to switch on.
    // The lags differ between the two bouncers, and the arm is left out of them because it is only
    // a part to drop.
    snowman = Spawn(R"({"name": "snowman", "components": {
        "zvNavigation.zvSnowmanAnimator": {"feet": "./feet", "splat": "test/puff", "bouncers": [
            {"t": "./base", "lag": 0.5}, {"t": "./head", "lag": 0.25}],
          "bodyParts": ["./base", "./head", "./arm"]}},
      "children": [
        {"name": "feet"},
        {"name": "base", "position": [0, 0.4, 0],
         "components": {"zvSnowLimb": {"sphCol": "./collider:SphereCollider", "replaceObject": "."}},
         "children": [{"name": "collider", "active": false, "components": {"SphereCollider": {"radius": 0.4}}}]},
        {"name": "head", "position": [0, 1.5, 0],
         "components": {"zvSnowLimb": {"sphCol": "./collider:SphereCollider", "targetMass": 4, "activationParticle": "test/puff",
                                       "useAutoDestroy": true}},
         "children": [{"name": "collider", "active": false, "components": {"SphereCollider": {"radius": 0.2}}}]},
        {"name": "arm", "position": [0.3, 1.0, 0], "components": {"GingerEar": {}},
         "children": [{"name": "collider", "active": false, "components": {"BoxCollider": {"size": [0.5, 0.05, 0.05]}}}]}]})");
    // The snowman needs a parent, as that is where its parts go when it collapses. The frame
    // afterwards lets the animator start and record its bouncers' heights.
    snowman->SetParent(crowd);
    animator = snowman->Get<zvNavigation::zvSnowmanAnimator>();
    RunFrames(1);
  }

  Ref<SceneObject> crowd;
  Ref<SceneObject> snowman;
  Ref<zvNavigation::zvSnowmanAnimator> animator;
};

TEST_F(SnowmanBodies, TheFeetBounceTwiceASecondAndEachPartFollowsThemUpAtOnceAndDownBehind) {
  animator->SetAgent(snowman->Add<NavigationAgent>());
  EXPECT_GE(animator->bounceHeight, 0.2f);
  EXPECT_LE(animator->bounceHeight, 0.4f);
  EXPECT_GE(animator->rSin, 0);
  EXPECT_LE(animator->rSin, 360);
  EXPECT_EQ(animator->bouncers[1].startHeight, 1.5f);

  const auto base = snowman->Find("base");
  // The starting extremes lie far outside the base's reach of 0.4 m plus or minus the bounce
  // height, so the first frame replaces both.
  float lowest = 10, highest = -10;
  float lastBase = base->LocalPosition().y;
  bool laggedDown = true;
  const float start = animator->rSin;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    animator->UpdateAnimation();
    const float s = std::sin(Radians(std::fmod(animator->rSin, 360.0f)));
    ASSERT_NEAR(snowman->Find("feet")->LocalPosition().y, s * animator->bounceHeight, 1e-4f);
    const float goal = 0.4f + s * animator->bounceHeight;
    const float now = base->LocalPosition().y;
    // A goal above the last height is reached within the frame. Below it, the base covers only its
    // lag of 0.5: from 0.6 with a goal of 0.5 it goes to 0.55.
    if (goal > lastBase) {
      ASSERT_NEAR(now, goal, 1e-4f) << "up at once";
    } else {
      laggedDown = laggedDown && std::abs(now - (lastBase + (goal - lastBase) * 0.5f)) < 1e-4f;
    }
    lastBase = now;
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
  }
  EXPECT_TRUE(laggedDown) << "half of the way down each frame";
  // The phase counts in degrees and is not wrapped, so it can simply be subtracted: 720 over 60
  // updates is 12 a frame.
  EXPECT_NEAR(animator->rSin - start, 720, 20) << "two bounces in a second";
  // The feet swing by twice `bounceHeight`, from -h to +h. The lag cuts off some of the base's
  // lower half, so its range is only required to exceed one height.
  EXPECT_GT(highest - lowest, animator->bounceHeight);
}

TEST_F(SnowmanBodies, ACollapseDropsThePartsUnderTheCrowdAsSnowballsAndLooseSnowThatOutliveTheSnowman) {
  // The flag is read during the collapse, so it has to be set first; without it the arm's ear
  // would hear nothing.
  animator->notifyGinger = true;
  animator->Collapse();
  RunFrames(1);
  const auto base = crowd->Find("base");
  const auto head = crowd->Find("head");
  const auto arm = crowd->Find("arm");
  ASSERT_TRUE(base && head && arm) << "each part now lies under the crowd";

  // The bottom ball becomes a snowball of its sphere's size.
  EXPECT_FALSE(base->IsActiveSelf());
  // The other two parts must not yield snowballs, hence exactly one. The ball's template has
  // gravity off, so it has not sunk from the base's place in the frame since the collapse.
  const auto balls = FindAllInScenes<zvNavigation::zvSnowBall>();
  ASSERT_EQ(balls.Count(), 1);
  EXPECT_NEAR(balls[0]->sphereCol->Radius(), 0.4f, 1e-4f);
  EXPECT_NEAR(Distance(balls[0]->Owner()->Position(), base->Position()), 0, 1e-4f);

  // The head falls as a body of its own mass, with its puff, and goes by itself later.
  const auto headBody = head->Get<RigidBody>();
  ASSERT_TRUE(headBody);
  EXPECT_FALSE(headBody->IsKinematic());
  EXPECT_EQ(headBody->Mass(), 4);
  EXPECT_TRUE(head->Find("collider")->IsActiveSelf()) << "its collider is switched on";
  EXPECT_TRUE(head->Get<zvAutoDestroy>());

  // A part without a limb falls as a body of 10 kg, is told "NotifyGinger", and gets a splat.
  ASSERT_TRUE(arm->Get<RigidBody>());
  EXPECT_EQ(arm->Get<RigidBody>()->Mass(), 10);
  EXPECT_EQ(arm->Get<GingerEar>()->heard, 1);
  EXPECT_TRUE(arm->Find("collider")->IsActiveSelf());
  int puffs = 0;
  puffs = World::Get().FindAllByTag("Puff").Count();
  EXPECT_GE(puffs, 3) << "at the snowman, at the head and at the arm";

  // With the snowman gone, a part still parented to it would be destroyed along with it and its
  // reference would turn false. The arm began at y = 1.0, so anything lower means that it has
  // fallen.
  Destroy(snowman);
  RunSeconds(0.5);
  EXPECT_TRUE(arm && head) << "the parts outlive the snowman";
  EXPECT_LT(arm->Position().y, 1.0f) << "and fall";
}

}  // namespace
}  // namespace game
