/*
 * Builds arrows from a template, hits them with hand-made impacts and checks whether they stick,
 * what then holds them and how they come loose. A test takes a launched arrow from Arrow(), builds
 * a matching impact with HitAt() and hands it over through Hit(), so no real collision is needed.
 * What the impact carries picks the outcome: with neither body nor receiver the arrow is held in
 * place, with a body it becomes a child, and with a creature's receiver that names a parent it is
 * worn.
 */
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/fixing_projectile_component.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/wraps/outfit_assets.h"
#include "game/wraps/wraps_assembler.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Takes shots, with a place to stick projectiles into.
class Receiver : public Component, public zvIBallistics {
  ZV_TYPE(Receiver, Component);

 public:
  // Returned as the place to stick; while it is unset, a hit falls back to the body in the impact.
  Ref<SceneObject> parent;
  Ref<zvObject> owner;
  void BallisticImpact(const zvBallisticImpact& /*impact*/, float /*impactMultiplier*/) override {}
  std::string GetImpactName() override { return "flesh"; }
  Ref<SceneObject> ballisticImpactParent() override { return parent; }
  Ref<zvObject> obj() override { return owner; }
};
ZV_DESCRIBE(Receiver, "") {}

/// Arrows flying along +z with their tip 0.4 ahead of their origin.
class Sticking : public WorldObjectTest {
 protected:
  Sticking() {
    // The body starts out kinematic, so a non-kinematic body after a hit shows that the arrow was
    // dropped. With C_l and C_d at zero the launch velocity of 40 stays exact enough to compare
    // with ==.
    WriteContent("templates/test/arrow.json", R"({"components": {
        "RigidBody": {"mass": 0.1, "isKinematic": true}, "ConfigurableJoint": {},
        "zvArrowFlight": {"bulletData": {"muzzleVelocity": 40, "C_l": 0, "C_d": 0}},
        "zvArrowProjectileComponent": {"fixPosition": "./tip"},
        "zvDynamicWorldWRAPSAsset": {}},
        "children": [{"name": "tip", "position": [0, 0, 0.4]}]})");
  }

  Ref<zvArrowProjectileComponent> Arrow() {
    const auto arrow = Spawn(R"({"template": "test/arrow"})");
    // Found by its base type: the template names zvArrowFlight, which is the projectile here.
    const auto flight = arrow->Get<zvProjectile>();
    // Launching gives the arrow its velocity, but no step runs here, so it is still at its spawn
    // point when the test hits it.
    flight->Launch(arrow);
    return arrow->Get<zvArrowProjectileComponent>();
  }
  /// A hit at the tip, on a surface whose reversed normal is `degrees` off the arrow's forward axis.
  static zvBallisticImpact HitAt(const Ref<zvFixingProjectileComponent>& arrow, float degrees, float offTip = 0) {
    zvBallisticImpact impact;
    impact.shot = kForward;
    // At 0 degrees the normal is -z, facing the oncoming arrow; at 180 it is +z, as if the arrow
    // came out through the back of the surface.
    impact.normal = -(AngleAxis(degrees, kUp) * kForward);
    // The offset runs along y, across the flight, so the impact's distance from the tip is exactly
    // offTip.
    impact.pos = arrow->fixPosition->Position() + Vec3(0, offTip, 0);
    return impact;
  }
  static void Hit(const Ref<zvFixingProjectileComponent>& arrow, const zvBallisticImpact& impact) {
    arrow->projectile->Attach(impact);
  }
};

TEST_F(Sticking, AnArrowSticksWithinItsAngleAndReachOfTheTipAndDropsOtherwise) {
  struct Case {
    const char* name;
    float degrees;
    float offTip;
    bool sticks;
  };
  // The cases sit on both sides of each limit: 45 degrees still sticks and 46 does not, while 0.29
  // is within reach and 0.3 is already out. The angle limit is inclusive, the reach exclusive.
  const Case cases[] = {
      {"square", 0, 0, true},
      {"at the largest angle", 45, 0, true},
      {"a degree flatter", 46, 0, false},
      {"short of the reach", 0, 0.29f, true},
      {"at the reach", 0, 0.3f, false},
      {"from behind the surface", 180, 0, false},
  };
  for (const Case& c : cases) {
    // Each case needs an arrow of its own, because a hit changes its body and its attached state.
    const auto arrow = Arrow();
    Hit(arrow, HitAt(arrow, c.degrees, c.offTip));
    EXPECT_EQ(arrow->isAttached, c.sticks) << c.name;
    const auto body = arrow->Get<RigidBody>();
    ASSERT_TRUE(body) << c.name;
    EXPECT_EQ(body->IsKinematic(), c.sticks) << c.name << ": a dropped arrow falls free";
    if (!c.sticks) {
      EXPECT_EQ(body->Velocity(), Vec3(0, 0, 40)) << c.name << ": with its last flight velocity";
      EXPECT_EQ(body->collisionDetection, CollisionDetection::Continuous) << c.name;
    }
    Destroy(arrow->Owner());
  }
}

TEST_F(Sticking, ASurfaceHoldsTheArrowInPlaceAHundredthDeeper) {
  const auto arrow = Arrow();
  // Taken before the hit, since the tip moves when the arrow sticks: from z 0.4 to 0.41.
  const auto impact = HitAt(arrow, 0);
  Hit(arrow, impact);
  EXPECT_FALSE(arrow->Get<ConfigurableJoint>());
  EXPECT_FALSE(arrow->Owner()->Parent());
  EXPECT_NEAR(Distance(arrow->fixPosition->Position(), impact.pos + kForward * 0.01f), 0, 1e-5f);
  arrow->projectile->ForceEndProjectile();
  EXPECT_TRUE(arrow->Get<RigidBody>()->IsKinematic()) << "a stuck arrow ignores the end of its flight";
}

TEST_F(Sticking, ABodyCarriesTheArrowWhichGivesUpItsOwnBodyUntilRestored) {
  const auto crate = AddFreeBody({0, 0, 1});
  const auto arrow = Arrow();
  auto impact = HitAt(arrow, 0);
  impact.body = crate;
  Hit(arrow, impact);
  EXPECT_TRUE(arrow->isAttached);
  // The attached state is set at once, but the loss of the arrow's own body is checked only after
  // a frame.
  RunFrames(1);
  EXPECT_FALSE(arrow->Get<RigidBody>());
  EXPECT_EQ(arrow->Owner()->Parent(), crate->Owner());
  // Arrow and crate both start at x 0, so equal x after ten steps of sideways motion means the
  // arrow was carried.
  crate->SetVelocity({3, 0, 0});
  RunSteps(10);
  EXPECT_NEAR(arrow->Owner()->Position().x, crate->Position().x, 1e-4f) << "it rides along";

  // The restored body has the template's mass but is not kinematic as the template's was, and the
  // arrow leaves its parent, so it can move freely again.
  arrow->RestoreBody();
  const auto restored = arrow->Get<RigidBody>();
  ASSERT_TRUE(restored);
  EXPECT_FLOAT_EQ(restored->Mass(), 0.1f);
  EXPECT_FALSE(restored->IsKinematic());
  EXPECT_FALSE(arrow->Owner()->Parent());
}

TEST_F(Sticking, ACreatureWearsTheArrowWhereItsReceiverSaysOrElseTakesItOnItsBody) {
  Spawn(R"({"template": "managers/wraps"})");
  const auto frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0, 1), kIdentity);
  frog->Init();
  const auto limb = SceneObject::Create("limb", frog->Owner());
  limb->SetPosition({0, 0, 1});
  const auto limbBody = limb->Add<RigidBody>();
  limbBody->useGravity = false;
  const auto receiver = limb->Add<Receiver>();
  // The receiver sits on the limb but answers with the frog as its object, which ties a hit on the
  // limb to the frog's outfit.
  receiver->owner = frog->obj();

  // Without a place to stick, the limb's body takes it as a child.
  const auto stray = Arrow();
  auto impact = HitAt(stray, 0);
  impact.body = limbBody;
  impact.SetReceiver(receiver);
  Hit(stray, impact);
  EXPECT_EQ(stray->Owner()->Parent(), limb);

  // The parent is looked up at the hit, so the same impact now gives another result. Its position
  // still fits, as every arrow is spawned at the same spot.
  receiver->parent = limb;
  const auto worn = Arrow();
  int successes = 0;
  // The counter is captured by reference and read right after the hit, so the callback has to run
  // inside Attach.
  worn->projectile->OnAttachSuccess.Add([&](const zvBallisticImpact&) { ++successes; });
  Hit(worn, impact);
  EXPECT_TRUE(worn->isAttached);
  EXPECT_EQ(successes, 1);
  const auto asset = worn->Get<zvDynamicWorldWRAPSAsset>();
  EXPECT_TRUE(asset->placementSet);
  EXPECT_TRUE(frog->WRAPSAssembler()->dynamicAssets.Contains(asset)) << "worn as part of the outfit";
  EXPECT_FALSE(worn->Get<ConfigurableJoint>());
}

}  // namespace
}  // namespace game
