/*
 * Checks what shots and blasts take from a frog's health, how a reload draws on the holder's stock
 * of rounds, and how a thrown prop flies. Impacts are filled in by hand and given to the health
 * manager, which lowers the health kept by the avatar's entity, so no round has to fly. The gun
 * and the prop run through real frames and steps, because pick-up, reload time and flight depend
 * on them.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/core/counters/nads_object.h"
#include "game/core/events/memo_system.h"
#include "game/npc/bots/health_manager.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/launch_prop_item_controller.h"
#include "game/props/prop_item.h"
#include "game/weapons/ballistics/explosion_impact.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_owner_info.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog with an entity, and a round to hit it with.
class HitFrog : public EngineTest {
 protected:
  HitFrog() {
    Spawn(R"({"template": "managers/wraps"})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    frog->rigManager()->Init();
    frog->rigManager()->SetRigByName("frog_animated");
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    // The reload test fills and reads the stock of rounds under this id, so the strings there must
    // match it.
    profile->avatarid = "frog_shot";
    frog->SetEntity(zvAvatarEntity::GetEntity(profile));
    round = Spawn(R"({"components": {"zvBulletFlight": {"defaultDamage": 20}}})")->Get<zvBulletFlight>();
  }

  Ref<zvAvatar> frog;
  Ref<zvBulletFlight> round;
};

TEST_F(HitFrog, AShotHurtsByWhereItStruck) {
  ASSERT_TRUE(frog->avatarEntity());
  zvBallisticImpact impact;
  impact.projectile = round;
  impact.pos = {0, 1, 0};
  frog->physiology()->health()->ProcessBallisticImpact(impact, zvPhysiologyDamageTier::BODY, 1);
  // A body hit counts 0.7 of the round's 20, which takes 14 and leaves 86.
  EXPECT_NEAR(frog->avatarEntity()->health(), 100 - 0.7f * 20, 1e-3f);
  frog->physiology()->health()->ProcessBallisticImpact(impact, zvPhysiologyDamageTier::HEAD, 1);
  // A head hit counts three times: 60 more, from 86 down to 26.
  EXPECT_NEAR(frog->avatarEntity()->health(), 100 - 0.7f * 20 - 3 * 20, 1e-3f);
  impact.projectile = nullptr;
  frog->physiology()->health()->ProcessBallisticImpact(impact, zvPhysiologyDamageTier::HEAD, 1);
  EXPECT_NEAR(frog->avatarEntity()->health(), 26, 1e-3f) << "a hit without a projectile does no damage";
}

TEST_F(HitFrog, ABlastIsToldToTheFrogsEventsAndHurtsByItsFallOffOnlyWhenItDoesDamage) {
  ASSERT_TRUE(frog->avatarEntity() && frog->physiology()->MEMOSystem());
  int told = 0;
  frog->physiology()->MEMOSystem()->OnExplosiveImpact.Add([&told] { ++told; });
  const auto blast = MakeAsset<zvExplosionData>();
  blast->useFalloff = false;  // Straight down to nothing at `noDamageDistance`, 5 m.
  // The impact refers to the blast asset, so switching applyDamage on below changes what the
  // second call does with the same impact.
  const zvExplosionImpact at4m{.data = blast, .position = {0, 0, 4}};

  frog->physiology()->health()->ExplosiveImpact(at4m);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(frog->avatarEntity()->health(), 100) << "a blast that does no damage only pushes";
  blast->applyDamage = true;
  frog->physiology()->health()->ExplosiveImpact(at4m);
  EXPECT_EQ(told, 2);
  // At 4 m of 5 the share left is 1 - 4/5 = 0.2; of 200 that is 40, leaving 60.
  EXPECT_NEAR(frog->avatarEntity()->health(), 100 - 0.2f * 200, 1e-3f) << "a fifth of the damage, 4 m out of 5";
}

TEST_F(HitFrog, AHeldGunReloadsFromItsHoldersStockAndALooseOneDoesNot) {
  const auto rifle = Spawn(R"({"template": "weapons/rifle", "position": [1, 0.5, 0]})");
  const auto gun = rifle->Get<zvGunSystem>();
  gun->Init();
  const auto stock = gun->ammunitionData->shell->ammoNADS;
  // Fifty rounds are one full magazine of 30 and a rest of 20, so the three reloads below meet a
  // full, a partial and an empty stock.
  stock->SetValue(50, "frog_shot");
  gun->Reload();
  EXPECT_EQ(gun->gunMagazine.ammo, 30) << "a loose gun has no owner and keeps what it held";
  EXPECT_EQ(stock->GetValue("frog_shot"), 50);

  frog->propManager()->PickUpPropItem(rifle->Get<zvPropItem>());
  RunFrames(2);
  ASSERT_TRUE(gun->ownerInfo()->hasOwner());
  EXPECT_EQ(gun->ownerInfo()->OwnerId(), "frog_shot");
  // Picking the gun up takes nothing from the stock yet.
  EXPECT_EQ(gun->GetTotalString(), "50");
  // A reload holds until a pull of the trigger after its time; each pull here fires one round.
  const auto reloadAfterAShot = [&] {
    // The wait outlasts the reload before it, so the pull ends that reload and fires one round.
    RunSeconds(1.7);
    gun->Shoot();
    gun->Reload();
  };
  reloadAfterAShot();
  EXPECT_EQ(gun->gunMagazine.ammo, 30) << "the rounds left are thrown away";
  // The shot leaves 29, which are dropped; a full 30 then comes out of the 50.
  EXPECT_EQ(stock->GetValue("frog_shot"), 20);
  reloadAfterAShot();
  EXPECT_EQ(gun->gunMagazine.ammo, 20);
  EXPECT_EQ(stock->GetValue("frog_shot"), 0);
  reloadAfterAShot();
  // The shot takes the 20 down to 19, and with an empty stock the reload leaves those in place.
  EXPECT_EQ(gun->gunMagazine.ammo, 19) << "none left";
}

using Throws = EngineTest;

TEST_F(Throws, APropWithAProjectileFliesItsThrowAndEndsItOnContact) {
  // C_l and C_d are 0 so that the forward speed can be compared with the launch speed of 8 after
  // two steps.
  const auto mug = Spawn(R"({"position": [0, 5, 0], "components": {"RigidBody": {"mass": 0.4},
      "SphereCollider": {"radius": 0.1}, "zvPropItem": {}, "zvPhysicalProjectile": {"bulletData": {"C_l": 0, "C_d": 0}},
      "zvLaunchPropItemController": {"launchVelocity": 8, "launchRadius": 0.1}}})");
  // The box is 2 high and centred at -1, so its top lies at height 0 and the mug comes to it from
  // 5 m up.
  Spawn(R"({"position": [0, -1, 0], "components": {"BoxCollider": {"size": [40, 2, 40]}}})");
  RunFrames(1);
  const auto thrower = mug->Get<zvLaunchPropItemController>();
  const auto flight = mug->Get<zvPhysicalProjectile>();
  // This hands the launch speed and the body's mass to the projectile, and both are checked before
  // the throw starts.
  thrower->UpdateLaunchProperties();
  EXPECT_EQ(flight->bulletData.muzzleVelocity, 8);
  EXPECT_EQ(flight->bulletData.m, 0.4f) << "the prop's own mass";
  thrower->LaunchProcess(kForward);
  EXPECT_TRUE(flight->inFlight());
  RunSteps(2);
  EXPECT_NEAR(mug->Get<RigidBody>()->Velocity().z, 8, 0.01f) << "the flight law moves the body";
  ASSERT_TRUE(RunUntil([&] { return !flight->inFlight(); }, 3)) << "the ground ends the flight";
  EXPECT_LT(mug->Position().y, 0.5f);
}

}  // namespace
}  // namespace game
