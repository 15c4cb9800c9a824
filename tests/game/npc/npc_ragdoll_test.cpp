/*
 * Takes the NPC ragdoll from activation through knocks, shots, holding and fire to its death and
 * the pieces it leaves. Shots and kill volumes reach a zvDummyReceiver on one limb, which hands
 * them to the zvDummyFrog that all limbs share and that keeps the health and the killed flag.
 * Ragdoll gives one that activates itself; Mastered ties one to an NPC before activating it, as
 * the tests of standing up need. A killed ragdoll lingers for under three seconds, is then scored
 * in the save data and removed, and its broken limbs remain for a while.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/environment/effects/fire_starter.h"
#include "game/legacy/removal_behaviours.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The town's NPC ragdoll lying on a floor, with a camera at its side to hear it.
class NPCRagdoll : public EngineTest {
 protected:
  NPCRagdoll() {
    Spawn(R"({"template": "managers/saves"})");
    // The save manager gets a frame to start before its data is activated; the count of citizens
    // killed is read from there.
    RunFrames(1);
    zvSaveDataManager::GetInstance()->ActivateSaveData();
    Spawn(R"({"name": "floor", "static": true, "position": [0, -0.5, 0], "scale": [40, 1, 40],
              "components": {"BoxCollider": {}}})");
  }

  /// Placed in the scene, it activates by itself.
  Ref<zvDummyFrog> Ragdoll(const Vec3& at = {0, 0.3, 0}) {
    const auto ragdoll = Spawn(fmt::format(R"({{"template": "characters/npc_frog_ragdoll", "position": [{}, {}, {}]}})",
                                           at.x, at.y, at.z))
                             ->Get<zvDummyFrog>();
    RunFrames(1);
    return ragdoll;
  }

  /// A ragdoll made as an NPC makes it: not activated by itself, given its master, then posed.
  Ref<zvDummyFrog> Mastered(const Ref<zvNPCLightController>& master) {
    const auto object = Spawn(R"({"template": "characters/npc_frog_ragdoll", "position": [0, 0.3, 0],
                                  "set": {"zvDummyFrog": {"autoActivate": false}}})");
    const auto ragdoll = object->Get<zvDummyFrog>();
    ragdoll->SetMaster(master);
    ragdoll->ManualActivation({}, -1);
    RunFrames(1);
    return ragdoll;
  }

  Ref<zvNPCLightController> Master() {
    return Spawn(R"({"name": "npc", "position": [20, 0, 0], "components": {"zvNPCLightController": {}}})")
        ->Get<zvNPCLightController>();
  }

  static Ref<RigidBody> Limb(const Ref<zvDummyFrog>& ragdoll, std::string_view name) {
    // The pattern finds the limb at any depth. The result is null if there is no such limb or it
    // has no body.
    const auto limb = ragdoll->Owner()->Find(fmt::format("**/{}", name));
    return limb ? limb->Get<RigidBody>() : nullptr;
  }

  static int Dust() {
    int count = 0;
    // Compares the end of the name, so puffs whose name has something in front are counted too.
    for (const auto& puff : FindAllInScenes<ParticleSystem>())
      count += puff->Owner()->Name().ends_with("dummyfrogImpact");
    return count;
  }

  // Reads as 0 when nobody has died yet. The tests compare it with a value taken beforehand
  // instead of expecting a fixed total.
  static int CitizensKilled() { return zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "citizensKilled", 0, 0); }
};

TEST_F(NPCRagdoll, ActivationTripledTheMassesAndTiedAReceiverToEveryLimb) {
  const auto ragdoll = Ragdoll();
  ASSERT_EQ(ragdoll->bodies.Count(), 15);
  float mass = 0;
  for (const auto& body : ragdoll->bodies) {
    mass += body->Mass();
    EXPECT_FALSE(body->IsKinematic());
    const auto receiver = body->Owner()->Get<zvDummyReceiver>();
    ASSERT_TRUE(receiver) << body->Owner()->Name();
    EXPECT_EQ(receiver->dummy, ragdoll);
    EXPECT_EQ(receiver->GetBody(), body);
  }
  EXPECT_NEAR(mass, 70, 3) << "kilograms";
  EXPECT_EQ(ragdoll->rootLimb, Limb(ragdoll, "Character2_Hips"));
  EXPECT_EQ(ragdoll->headLimb, Limb(ragdoll, "Character2_Head"));
  EXPECT_EQ(ragdoll->GetLooseLimbs().Count(), ragdoll->bodies.Count());
  for (const auto& collider : ragdoll->colliders) EXPECT_EQ(collider->material, ragdoll->phMat);
}

TEST_F(NPCRagdoll, AHardKnockOnTheGroundThudsAboveFiveOnceInHalfASecondWithDustAboveEight) {
  const auto ragdoll = Ragdoll();
  const auto limb = Limb(ragdoll, "Character2_Hips");
  // It only lends its RigidBody to the collision below; without gravity it stays where it is.
  const auto other = Spawn(R"({"position": [9, 0, 0], "components": {"RigidBody": {"useGravity": false}}})");
  struct Case {
    const char* name;
    float speed;  ///< Metres a second.
    bool againstABody;
    bool thud;
    bool dust;
  };
  const Case cases[] = {
      {"exactly 5: silent", 5, false, false, false},
      {"7.5: a thud", 7.5f, false, true, false},
      {"10: a thud and dust", 10, false, true, true},
      {"against another body: silent", 12, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSeconds(1);  // past the last sound
    // Puffs from earlier cases may still be in the scene, so only the increase is judged.
    const int dust = Dust();
    Collision hit;
    // The collision is made by hand to give an exact speed, straight along the contact's normal.
    // With no body set, it counts as a knock on the ground.
    hit.relativeVelocity = {0, -c.speed, 0};
    hit.contacts.Add(ContactPoint{.point = {0, 0, 0}, .normal = kUp});
    if (c.againstABody) hit.body = other->Get<RigidBody>();
    ragdoll->ProcessCollision(hit, limb);
    // The sound is stamped with the time of the call, so this has to be checked before another
    // frame moves the clock on. The dust is counted only after that frame.
    EXPECT_EQ(ragdoll->lastImpactSound == Clock::Now(), c.thud);
    RunFrames(1);
    EXPECT_EQ(Dust() - dust, c.dust ? 1 : 0);
  }
  RunSeconds(1);
  ragdoll->MakeImpactSound(10, kZero, kIdentity);
  RunSeconds(0.3);
  ragdoll->MakeImpactSound(10, kZero, kIdentity);
  // A refused sound leaves the stamp of the first, 0.3 s ago. Had it been made, the stamp would be
  // the present time.
  EXPECT_NEAR(ragdoll->lastImpactSound, Clock::Now() - 0.3f, 0.02f) << "the second, within 0.5 s, is not made";
}

TEST_F(NPCRagdoll, AShotWoundsByItsPowerAndAHeadShotFiveTimesAsMuch) {
  const auto ragdoll = Ragdoll();
  Limb(ragdoll, "Character2_LeftArm")->Owner()->Get<zvDummyReceiver>()->HitByBullet({.killPower = 10});
  // A ragdoll starts with 50 health, so a shot of power 10 to the arm leaves 40.
  EXPECT_EQ(ragdoll->health, 40);
  EXPECT_FALSE(ragdoll->isKilled);
  Limb(ragdoll, "Character2_LeftArm")
      ->Owner()
      ->Get<zvDummyReceiver>()
      ->HitByBullet({.killPower = 10, .special = zvBulletSpecial::ZOMBIE});
  EXPECT_EQ(ragdoll->health, 40) << "a special shot never wounds";
  // Five times 10 is 50 against the 40 left, so the sum would be -10 and is held at 0.
  Limb(ragdoll, "Character2_Head")->Owner()->Get<zvDummyReceiver>()->HitByBullet({.killPower = 10});
  EXPECT_EQ(ragdoll->health, 0) << "50 damage, and never below 0";
  EXPECT_TRUE(ragdoll->isKilled);
  EXPECT_TRUE(ragdoll->GetIsDoneFor());
}

TEST_F(NPCRagdoll, HoldingLightensTheNoPickupLimbsAndLettingGoRestoresThem) {
  const auto ragdoll = Ragdoll();
  const auto foot = Limb(ragdoll, "Character2_LeftFoot");
  // The tag is set before the hold, which picks out the limbs to lighten by it.
  foot->Owner()->SetTag("nopickup");
  const float mass = foot->Mass();
  const int small = LayerByName("MovableSmall");
  ragdoll->ActivateHold(nullptr);
  // A limb of 5 kg becomes 1 kg; lightened twice it would be 0.2 kg. The second release below
  // likewise must not raise it from 5 kg to 25.
  ragdoll->ActivateHold(nullptr);
  EXPECT_TRUE(ragdoll->bodyHeld);
  EXPECT_NEAR(foot->Mass(), mass * 0.2f, 1e-4f) << "once, however often it is picked up";
  EXPECT_EQ(foot->Owner()->Layer(), small) << "its collider's pass comes after its body's";
  EXPECT_NE(Limb(ragdoll, "Character2_LeftLeg")->Owner()->Layer(), small);
  ragdoll->DeActivateHold(nullptr);
  ragdoll->DeActivateHold(nullptr);
  EXPECT_FALSE(ragdoll->bodyHeld);
  EXPECT_NEAR(foot->Mass(), mass, 1e-4f);
  // The release leaves the time from which the wait before standing up is counted.
  EXPECT_EQ(ragdoll->lastHold, Clock::Now());
}

TEST_F(NPCRagdoll, ItTriesToStandEveryFiveSecondsButNotWhileHeldNorFiveSecondsAfter) {
  const auto master = Master();
  const auto ragdoll = Mastered(master);
  RunSeconds(5.5);  // its own start counts as a release
  // A try hands the ragdoll's health to its NPC first; 33 shows that one was made.
  const auto tried = [&] {
    // Both values are set anew on every call, so an earlier try cannot pass for this one.
    ragdoll->health = 33;
    master->health = 1;
    ragdoll->AttemptToStand();
    return master->health == 33;
  };
  ragdoll->ActivateHold(nullptr);
  EXPECT_FALSE(tried()) << "held";
  // Holding it for 2 s shows that the wait runs from the release: 4.5 s after letting go is 6.5 s
  // after the pickup, and still too early.
  RunSeconds(2);
  ragdoll->DeActivateHold(nullptr);
  RunSeconds(4.5);
  EXPECT_FALSE(tried()) << "4.5 s after the release";
  RunSeconds(1);
  // By now 5.5 s have passed since the release, so the fire is the only thing that can hold it
  // back, and after it the shark's mouth.
  ragdoll->onFire = true;
  EXPECT_FALSE(tried()) << "burning";
  ragdoll->onFire = false;
  ragdoll->isInSharksMouth = true;
  EXPECT_FALSE(tried()) << "in a shark's mouth";
  ragdoll->isInSharksMouth = false;
  EXPECT_TRUE(tried()) << "free, and 5.5 s after the release";
}

TEST_F(NPCRagdoll, AKilledRagdollNeverStandsThoughItHasHealthLeft) {
  const auto master = Master();
  const auto ragdoll = Mastered(master);
  RunSeconds(4);
  const int killed = CitizensKilled();
  Limb(ragdoll, "Character2_Spine")->Owner()->Get<zvDummyReceiver>()->KillDetection();
  EXPECT_EQ(ragdoll->health, 50) << "a kill volume takes no health";
  master->health = 1;
  RunSeconds(1.5);  // the loop's try falls within the kill sequence
  // A try by hand as well, made while the killed ragdoll is still there. The check that it exists,
  // two lines on, shows that the refusal comes from the kill and not from its being gone.
  ragdoll->AttemptToStand();
  EXPECT_EQ(master->health, 1) << "no try was made";
  EXPECT_TRUE(ragdoll);
  RunSeconds(2);
  EXPECT_FALSE(ragdoll);
  EXPECT_EQ(CitizensKilled(), killed + 1) << "it died, and was scored";
}

TEST_F(NPCRagdoll, AKilledRagdollShowsItsPiecesAndFallsApartAtAllButTheForearmsHandsShinsAndFeet) {
  const auto ragdoll = Ragdoll();
  const int killed = CitizensKilled();
  const auto parent = Spawn(R"({"name": "street"})");
  // The pieces need somewhere to go when the ragdoll is removed; they end up under its parent.
  ragdoll->Owner()->SetParent(parent);
  ragdoll->KillFrog();
  // Killed twice, it must still add only one to the score at the end.
  ragdoll->KillFrog();
  ragdoll->HitByFire();
  EXPECT_FALSE(ragdoll->onFire) << "a killed ragdoll takes no fire";
  RunFrames(1);
  // The single skin gives way to a mesh on each limb, so that the parts can be seen to separate.
  EXPECT_FALSE(ragdoll->skin->IsEnabled());
  const auto piece = ragdoll->Owner()->Find("**/Character2_Head/piece")->Get<MeshRenderer>();
  EXPECT_TRUE(piece->IsEnabled());
  RunSeconds(1.7);
  // These limbs keep their joints, so a torn-off upper arm still carries its forearm and hand, and
  // a thigh its shin and foot.
  const char* const held[] = {"Character2_LeftForeArm", "Character2_RightForeArm", "Character2_LeftHand",
                              "Character2_RightHand",   "Character2_LeftLeg",      "Character2_RightLeg",
                              "Character2_LeftFoot",    "Character2_RightFoot"};
  const char* const broken[] = {"Character2_Head",     "Character2_Spine",     "Character2_LeftArm",
                                "Character2_RightArm", "Character2_LeftUpLeg", "Character2_RightUpLeg"};
  for (const char* name : held) {
    SCOPED_TRACE(name);
    const auto limb = World::Get().FindByName(name);
    ASSERT_TRUE(limb);
    EXPECT_TRUE(limb->Get<CharacterJoint>());
    EXPECT_FALSE(limb->Get<zvAutoDestroyObject>());
  }
  for (const char* name : broken) {
    SCOPED_TRACE(name);
    // Searched for in the whole world, since a broken limb is no longer below the ragdoll.
    const auto limb = World::Get().FindByName(name);
    ASSERT_TRUE(limb);
    EXPECT_FALSE(limb->Get<CharacterJoint>());
    EXPECT_TRUE(limb->Get<zvAutoDestroyObject>());
    EXPECT_EQ(limb->Parent(), parent) << "the pieces outlive the ragdoll";
  }
  // About 2.8 s after the kill, the ragdoll itself is gone and the death is scored, while the head
  // still lies in the street.
  RunSeconds(1.1);
  EXPECT_FALSE(ragdoll);
  EXPECT_TRUE(World::Get().FindByName("Character2_Head"));
  EXPECT_EQ(CitizensKilled(), killed + 1);
  EXPECT_TRUE(RunUntil([] { return !World::Get().FindByName("Character2_Head"); }, 25))
      << "the pieces clear: after 3 s, once at rest or 6 s later, they sink out of sight";
}

TEST_F(NPCRagdoll, ItBurnsForFiveSecondsAndDiesUnlessPutOut) {
  const auto burnt = Ragdoll({-3, 0.3f, 0});
  const auto saved = Ragdoll({3, 0.3f, 0});
  // Both catch fire at the same moment, so that putting one out is the only difference between
  // them.
  for (const auto& ragdoll : {burnt, saved}) ragdoll->HitByFire();
  const auto starter = burnt->fireStarter;
  ASSERT_TRUE(starter);
  EXPECT_TRUE(starter->firePrefab) << "the fire manager's flame, as it has no NPC";
  burnt->HitByFire();
  EXPECT_EQ(burnt->fireStarter, starter) << "a second fire changes nothing";
  RunSeconds(3);
  saved->EndBurning();
  // 4.9 s have burned by now, just short of five; the next 0.2 s bring it to 5.1.
  RunSeconds(1.9);
  EXPECT_FALSE(burnt->isKilled);
  RunSeconds(0.2);
  EXPECT_TRUE(burnt->isKilled);
  EXPECT_FALSE(saved->isKilled);
}

TEST_F(NPCRagdoll, ASwollenHeadGrowsThenPopsAndKills) {
  const auto ragdoll = Ragdoll();
  const auto head = ragdoll->headLimb->Owner();
  ragdoll->OutOfAir();
  RunSeconds(2);
  EXPECT_NEAR(head->LocalScale().x, 1.6f, 0.05f) << "1 + 0.3 a second";
  // Growing by 0.3 a second, the head reaches 1.8 after 2.7 s and 2.1 after 3.7 s, so it has
  // surely popped after these 4 s in all.
  RunSeconds(2);
  EXPECT_FALSE(ragdoll->outOfAir);
  EXPECT_EQ(head->LocalScale(), Vec3(1));
  EXPECT_TRUE(ragdoll->isKilled) << "popped between 1.8 and 2.1";
}

TEST_F(NPCRagdoll, AKilledRagdollStillSetsOffTheDelayedBlastOfAnExplosiveKill) {
  const auto dead = Ragdoll();
  const auto crate =
      Spawn(
          R"({"position": [1.2, 0.2, 0], "components": {"RigidBody": {"mass": 0.5}, "BoxCollider": {"size": [0.3, 0.3, 0.3]}}})")
          ->Get<RigidBody>();
  // The crate drops a little at first. After 3 s it lies still, so any later speed comes from the
  // blast.
  RunSeconds(3);
  dead->KillFrog();
  RunSeconds(0.5);
  // The ragdoll has been dead for half a second, so this call comes in the middle of its kill
  // sequence.
  dead->KillFrogExplode();
  // 0.3 s is just short of the 0.35 s delay, so the crate must still be at rest.
  RunSeconds(0.3);
  EXPECT_LT(Length(crate->Velocity()), 0.1f);
  // The blast pushes what it reaches one after another, half a second each, the ragdoll's own limbs among them.
  EXPECT_TRUE(RunUntil([&] { return crate && Length(crate->Velocity()) > 0.5f; }, 9))
      << "the blast comes 0.35 s later, killed or not";
}

}  // namespace
}  // namespace game
