/*
 * Checks the plug-in components that give a projectile its special effect: physical bodies,
 * explosions, mutations, love, costumes, tethers and the display on a weapon. The fixture builds a
 * projectile around the plug-ins a test names, gathers them and marks it as in flight; most tests
 * then call the impact, attach or end step by hand instead of flying it into a target. Frog
 * avatars made by the same fixture serve as targets, and a hit reaches them through a limb placed
 * under the avatar's object.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/physiological_process.h"
#include "game/core/events/memo_system.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/npc/bots/limbic_system.h"
#include "game/weapons/ballistics/explosion_data.h"
#include "game/weapons/ballistics/explosion_impact.h"
#include "game/weapons/ballistics/explosion_manager.h"
#include "game/weapons/ballistics/projectile_components.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/wraps_assembler.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts the explosions that reach it.
class Blasted : public Component, public zvIExplosive {
  ZV_TYPE(Blasted, Component);

 public:
  int blasts = 0;
  void ExplosiveImpact(const zvExplosionImpact& /*impact*/) override { ++blasts; }
};
ZV_DESCRIBE(Blasted, "") {}

/// Counts who it dresses.
class CountedCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(CountedCostume, zvWRAPSCostumeEntry);

 public:
  int dressed = 0;
  void AssignToAvatar(const Ref<zvAvatar>& /*avatar*/) override { ++dressed; }
};
ZV_DESCRIBE(CountedCostume, "") {}

class AddOns : public WorldObjectTest {
 protected:
  /// A projectile whose plug-ins are given by `components`, gathered and in flight.
  Ref<zvProjectile> Projectile(std::string_view components) {
    // Doubled braces come out as single ones after formatting. `components` is spliced in after a
    // comma, so it must be one or more name and value pairs with no comma in front.
    const auto object = Spawn(fmt::format(R"({{"components": {{"zvBulletFlight": {{}}, {}}}}})", components));
    const auto projectile = object->Get<zvProjectile>();
    // Gathering comes after the spawn, when every plug-in is on the object; a plug-in added later
    // would not be part of this pass.
    projectile->GatherProjectileComponents();
    // Set by hand because nothing is launched here: the projectile counts as flying while the test
    // decides when it hits or ends.
    projectile->SetInFlight(true);
    return projectile;
  }

  /// A frog avatar with an entity of its own, controlled by a bot unless said otherwise.
  Ref<zvAvatar> Frog(std::string_view id, bool bot = true) {
    // exchange returns the old value, so the first frog spawns the manager and later frogs in the
    // same test skip it. GoogleTest builds a new fixture for every test, which resets the flag.
    if (!std::exchange(_wraps, true)) Spawn(R"({"template": "managers/wraps"})");
    const auto frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0.05f, 0), kIdentity);
    frog->Init();
    // Each call makes its own profile, and the entity is looked up by it. Tests give every frog a
    // different id so that mutations, roles and attractions stay apart.
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = id;
    frog->SetEntity(zvAvatarEntity::GetEntity(profile));
    frog->isControlledByBot = bot;
    return frog;
  }
  /// A hit on a body of the avatar's world object.
  static zvBallisticImpact HitOn(const Ref<zvAvatar>& avatar) {
    // The body sits on a child of the avatar's object, as a real limb does, so a plug-in has to
    // find the avatar upwards from what was struck.
    const auto limb = SceneObject::Create("limb", avatar->Owner());
    zvBallisticImpact impact;
    impact.body = limb->Add<RigidBody>();
    impact.normal = kUp;
    return impact;
  }
  static Ref<zvIPACSAvatarMutation> Mutation(zvCreatureType creature = zvCreatureType::FROG) {
    const auto mutation = MakeAsset<zvIPACSAvatarMutation>();
    mutation->creatureType = creature;
    return mutation;
  }

 private:
  bool _wraps = false;
};

TEST_F(AddOns, APhysicalProjectileMovesItsBodyInFlightAndHandsItTheFlightAtTheEnd) {
  // Lift and drag are zero, so gravity alone changes the velocity and the forward speed stays at
  // the muzzle's 20.
  const auto object = Spawn(R"({"components": {"RigidBody": {"isKinematic": true},
      "zvBulletFlight": {"bulletData": {"muzzleVelocity": 20, "C_l": 0, "C_d": 0}},
      "zvPhysicalProjectileComponent": {}}})");
  const auto projectile = object->Get<zvProjectile>();
  projectile->Launch(object);
  const auto body = object->Get<RigidBody>();
  RunSteps(5);
  EXPECT_NEAR(Distance(body->Position(), projectile->newPos()), 0, 1e-5f) << "the body follows the flight";
  // At 20 m/s, 1.5 m takes 0.075 s, which the five steps must exceed.
  EXPECT_GT(body->Position().z, 1.5f);
  projectile->ForceEndProjectile();
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(body->collisionDetection, CollisionDetection::Continuous);
  // Until the flight ended the body was kinematic and moved by the projectile; from here physics
  // carries it on, so it must take over the exact velocity or it would jerk.
  EXPECT_EQ(body->Velocity(), projectile->currentVel());
  EXPECT_GT(body->Velocity().z, 19);
}

TEST_F(AddOns, ARocketThatHitsExplodesOnceEvenWhenItAlsoExplodesOnItsEnd) {
  // The file is written before the projectile that names it as "test/blast" is spawned. Both masks
  // hold one layer, so the blast can find the sphere below and little else.
  WriteContent("data/test/blast.json", R"({"type": "zvExplosionData", "explosionMask": ["MovableMedium"],
      "explosiveLayer": ["MovableMedium"]})");
  const auto projectile = Projectile(R"("RigidBody": {"isKinematic": true},
      "zvExplodeOnImpactProjectileComponent": {"explosionData": "test/blast", "explodeOnEnd": true})");
  const auto near = Spawn(R"({"position": [1, 0, 0], "layer": "MovableMedium", "components": {
      "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.3}}})");
  const auto counter = near->Add<Blasted>();
  // Both calls would set off the blast on their own, the first by impact and the second through
  // explodeOnEnd; the count of 1 shows that the second is held back.
  projectile->Impact(zvBallisticImpact{});
  projectile->ForceEndProjectile();
  RunSteps(1);
  EXPECT_EQ(counter->blasts, 1);

  const auto slow = Projectile(R"("RigidBody": {"isKinematic": true},
      "zvExplodeOnImpactProjectileComponent": {"explosionData": "test/blast", "explodeOnEnd": true})");
  // No impact comes before this end, so explodeOnEnd is the one way to the second blast.
  slow->EndProjectile();
  RunSteps(1);
  EXPECT_EQ(counter->blasts, 2) << "one that dies of slowness explodes too";
}

TEST_F(AddOns, AMutationIsCaughtOnlyByALiveBotOfItsCreatureThatHasNone) {
  struct Case {
    const char* name;
    bool bot;
    bool player;
    zvCreatureType creature;
    bool mutatedBefore;
    bool takes;
  };
  // The first row meets every condition. Each later row changes one of them and expects a refusal,
  // so a failure points at the condition that is no longer checked.
  const Case cases[] = {
      {"a bot", true, false, zvCreatureType::FROG, false, true},
      {"a player", true, true, zvCreatureType::FROG, false, false},
      {"no bot", false, false, zvCreatureType::FROG, false, false},
      {"another creature's mutation", true, false, zvCreatureType::PIG, false, false},
      {"one already mutated", true, false, zvCreatureType::FROG, true, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new frog for every row, because a mutation taken in one case would make the next one
    // refuse.
    const auto frog = Frog(fmt::format("frog_{}", n++), c.bot);
    frog->isControlledByPlayer = c.player;
    const auto earlier = Mutation();
    if (c.mutatedBefore) frog->avatarEntity()->SetActiveMutation(earlier);
    const auto projectile = Projectile(R"("zvMutationProjectileComponent": {})");
    const auto dart = projectile->Get<zvMutationProjectileComponent>();
    dart->mutation = Mutation(c.creature);
    const auto impact = HitOn(frog);
    projectile->Impact(impact);
    // Impact alone must leave the frog as it was; the mutation waits for OnAttachSuccess, which is
    // called next with the same hit.
    EXPECT_NE(frog->avatarEntity()->activeMutation(), dart->mutation) << c.name << ": a plain hit does nothing";
    projectile->OnAttachSuccess(impact);
    EXPECT_EQ(frog->avatarEntity()->activeMutation() == dart->mutation, c.takes) << c.name;
  }
}

TEST_F(AddOns, ALoveDartSparesARobberAndStillMakesADeadBotLove) {
  const auto robber = Frog("robber");
  const auto role = MakeAsset<zvIPACSAvatarRole>();
  role->roleType = zvIPACSAvatarRoleType::ROBBER;
  robber->avatarEntity()->SetActiveRole(role);
  const auto dead = Frog("dead");
  ASSERT_TRUE(dead->controllerManager());
  dead->controllerManager()->SetActiveController(kDeathController);
  // Guards the setup: death follows from the active controller, and without it the "dead" frog
  // would be just another live one.
  ASSERT_TRUE(dead->avatarEntity()->IsDead());
  const auto lover = Frog("lover");

  int robberLoves = 0;
  int deadLoves = 0;
  int loverLoves = 0;
  // The inner lambda outlives this call, yet its reference stays valid: it is bound to the counter
  // in the test body, not to the parameter. The comparison adds 1 for "Love" and 0 for other
  // messages.
  const auto count = [](const Ref<zvAvatar>& avatar, int& loves) {
    avatar->avatarEntity()->MEMOSystem()->OnEmotion.Add(
        [&loves](const zvMEMOActionEvent& event) { loves += event.message == "Love"; });
  };
  count(robber, robberLoves);
  count(dead, deadLoves);
  count(lover, loverLoves);
  for (const auto& frog : {robber, dead, lover}) {
    const auto projectile = Projectile(R"("zvLoveMutationProjectileComponent": {})");
    projectile->signature = "archer";
    const auto dart = projectile->Get<zvLoveMutationProjectileComponent>();
    // A separate mutation for each dart, so that the comparison below can tell by identity whether
    // this very dart took effect.
    dart->mutation = Mutation();
    projectile->OnAttachSuccess(HitOn(frog));
    const bool mutated = frog->avatarEntity()->activeMutation() == dart->mutation;
    // Love and mutation are separate outcomes: the dead frog gets the first without the second,
    // the robber gets neither.
    EXPECT_EQ(mutated, frog == lover);
  }
  EXPECT_EQ(robberLoves, 0) << "a robber cannot love";
  EXPECT_EQ(deadLoves, 1) << "dead or not, a body that feels falls in love";
  EXPECT_EQ(loverLoves, 1);
  EXPECT_EQ(lover->avatarEntity()->currentAttractions().First(), "archer");
  EXPECT_FALSE(robber->avatarEntity()->hasAttraction());
}

TEST_F(AddOns, ADartDressesOnlyRealFleshAndNotSnow) {
  const auto frog = Frog("dressed");
  const auto costume = MakeAsset<CountedCostume>();
  const auto projectile = Projectile(R"("zvNerfProjectileComponent": {}, "zvWRAPSCostumeByNerf": {})");
  projectile->Get<zvWRAPSCostumeByNerf>()->costume = costume;
  // The component found its costume holder when it was gathered.
  ASSERT_TRUE(projectile->Get<zvNerfProjectileComponent>()->costumeByNerf);
  for (const bool snow : {true, false}) {
    const auto limb = SceneObject::Create(snow ? "snow" : "flesh");
    // Snow converts to zvFleshImpact as well, so a check for flesh alone would let it through; the
    // costume has to tell the two apart.
    const Ref<zvFleshImpact> flesh = snow ? limb->Add<zvSnowImpact>().As<zvFleshImpact>() : limb->Add<zvFleshImpact>();
    // The limb stands apart from the frog in the scene. This assembler is its link to the avatar
    // that should be dressed.
    limb->Add<zvPhysiologyAsset>()->assembler = frog->WRAPSAssembler();
    zvBallisticImpact impact;
    // The hit names its receiver and no body, which is where the costume component has to look for
    // the flesh.
    impact.SetReceiver(flesh.As<zvIBallistics>());
    projectile->Impact(impact);
  }
  EXPECT_EQ(costume->dressed, 1);
}

TEST_F(AddOns, ATetherDartFixesItsEndOnTheBodyItHitsOrWhereItStops) {
  const auto projectile = Projectile(R"("zvTetherSource": {}, "zvTetherProjectileComponent": {})");
  const auto end = projectile->Get<zvTetherSource>();
  const auto crate = AddFreeBody({0, 0, 3});
  zvBallisticImpact impact;
  impact.body = crate;
  projectile->Attach(impact);
  EXPECT_TRUE(end->tetherActive());
  EXPECT_EQ(end->targetBody, crate);

  const auto missed = Projectile(R"("zvTetherSource": {}, "zvTetherProjectileComponent": {})");
  // Ends without any hit, so there is no body to hold on to; the tether still has to become active
  // at the place where the dart stopped.
  missed->EndProjectile();
  EXPECT_TRUE(missed->Get<zvTetherSource>()->tetherActive());
}

TEST_F(AddOns, AProjectileOnItsWeaponHasNoPhysicsUntilItIsLaunched) {
  for (const std::string_view display : {"zvRPGGunDisplay", "zvSpearProjectileDisplay"}) {
    const auto object = Spawn(fmt::format(R"({{"children": [{{"name": "shape",
        "components": {{"SphereCollider": {{"radius": 0.1}}}}}}], "components": {{"RigidBody": {{"mass": 2}},
        "zvBulletFlight": {{}}, "{}": {{"colliders": ["./shape"]}}}}}})",
                                          display));
    const auto projectile = object->Get<zvProjectile>();
    const auto body = object->Get<RigidBody>();
    projectile->Display();
    EXPECT_TRUE(body->IsKinematic()) << display;
    EXPECT_FALSE(body->DetectsCollisions()) << display;
    EXPECT_FALSE(object->Find("shape")->IsActiveSelf()) << display;
    // The qualified name calls zvProjectile's own Launch and bypasses any override, since a call
    // written this way is not dispatched virtually.
    projectile->zvProjectile::Launch(kForward);
    EXPECT_TRUE(object->Find("shape")->IsActiveSelf()) << display;
    // The body is looked up again instead of using `body`, so the checks hold even if the launch
    // put another one in its place; the mass of 2 must have carried over.
    EXPECT_TRUE(object->Get<RigidBody>()->DetectsCollisions()) << display;
    EXPECT_FLOAT_EQ(object->Get<RigidBody>()->Mass(), 2) << display;
    // One comparison covers both displays: the spear must be kinematic and the rocket must not.
    EXPECT_EQ(object->Get<RigidBody>()->IsKinematic(), display == "zvSpearProjectileDisplay")
        << display << ": only a spear stays kinematic";
  }
}

}  // namespace
}  // namespace game
