/*
 * Fires guns built from JSON on a simulated clock and checks rate of fire, magazines, reloads,
 * barrels and the parts that hang on them. The fixture writes the round and casing templates
 * first, then builds a gun whose shoot, dry-fire and reload events feed three counters. Holding
 * the trigger means calling Shoot once a frame, so the gun itself decides which pulls become
 * shots. The shared numbers are 600 rounds a minute, three cartridges and a reload of half a
 * second; the timings in the tests follow from them.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/props/prop_item.h"
#include "game/weapons/ballistics/bullet_collision.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_audio.h"
#include "game/weapons/guns/gun_system.h"
#include "game/weapons/guns/melee_impact_detection.h"
#include "game/weapons/guns/shell_door.h"
#include "game/weapons/guns/shotgun_reload.h"
#include "game/weapons/guns/weapon_fixing.h"
#include "play/world_object_test.h"

namespace game {

/// Guns on a bench, with a bullet that flies straight and far.
class Guns : public WorldObjectTest {
 protected:
  Guns() {
    // Both templates must exist before a gun is built, because its shell data names them by path.
    // The casing has a rigid body and the round has none, so counting bodies counts casings.
    WriteContent("templates/test/round.json", R"({"components": {
        "zvBulletFlight": {"bulletData": {"muzzleVelocity": 50, "C_l": 0, "C_d": 0}}}})");
    WriteContent("templates/test/casing.json", R"({"components": {"RigidBody": {"mass": 0.01},
        "SphereCollider": {"radius": 0.01}}})");
  }

  /// A gun of that class with `barrels` muzzles along x; `ammunition` is added to its ammunition data.
  Ref<zvGunSystem> Gun(std::string_view type, int barrels, std::string_view gun = "",
                       std::string_view ammunition = "") {
    // `gun` and `ammunition` are pasted between other fields, so text given for them must end in a
    // comma, as in `"firemode": "SEQUENTIAL",`. Barrels get their comma in front from the second
    // on; the muzzle children carry one behind because the port follows them.
    std::string list;
    std::string children;
    for (int i = 0; i < barrels; ++i) {
      list += fmt::format(R"({}{{"shotlocation": "./muzzle{}", "emptylocation": "./port", "spreadAngle": 0,
          "releaseShell": true}})",
                          i ? "," : "", i);
      children += fmt::format(R"({{"name": "muzzle{}", "position": [{}, 1, 0]}},)", i, i);
    }
    const auto object = Spawn(fmt::format(R"({{"children": [{} {{"name": "port"}}], "components": {{"{}": {{
        "roundsPerMinute": 600, "barrels": [{}], {}
        "ammunitionData": {{"type": "zvAmmunitionData", "magLimit": 3, "reloadTime": 0.5, {}
          "shell": {{"type": "zvShellData", "bullet": "test/round", "shell": "test/casing", "isInfinite": true}}}}}}}}}})",
                                          children, type, list, gun, ammunition));
    const auto system = object->Get<zvGunSystem>();
    // The counters are hooked up before Init, so an event raised during it would be counted too.
    // They belong to the fixture, which means two guns in one test add to the same numbers.
    system->OnShoot.Add([this] { ++shots; });
    system->OnDryFire.Add([this] { ++dryFires; });
    system->OnReload.Add([this] { ++reloads; });
    system->Init();
    return system;
  }
  /// Holds the trigger for that long, a frame at a time.
  void Hold(const Ref<zvGunSystem>& gun, double seconds) {
    // The small amount taken off keeps rounding in the summed frame times from adding one frame
    // too many.
    const double until = Clock::Now() + seconds - 1e-4;
    while (Clock::Now() < until) {
      gun->Shoot();
      RunFrames(1);
    }
  }
  // A projectile shown in the muzzle but not yet fired is not in flight and is left out.
  static int Flying() {
    int count = 0;
    for (const Ref<zvBulletFlight>& flight : FindAllInScenes<zvBulletFlight>()) count += flight->inFlight();
    return count;
  }

  int shots = 0;
  int dryFires = 0;
  int reloads = 0;
};

TEST_F(Guns, SixHundredRoundsAMinuteFireEveryTenthOfASecondUntilTheMagazineIsEmpty) {
  const auto gun = Gun("zvGunSystemAK", 1);
  EXPECT_EQ(gun->gunMagazine.ammo, 3) << "starts full";
  // At 600 a minute shots are 0.1 s apart and the first is due 0.1 s after the gun is readied. So
  // 0.11 s sees one shot, and 0.31 s in total sees three, at about 0.1, 0.2 and 0.3 s.
  Hold(gun, 0.11);
  EXPECT_EQ(shots, 1);
  Hold(gun, 0.2);
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(gun->gunMagazine.ammo, 0);
  EXPECT_EQ(Flying(), 3);
  EXPECT_EQ(FindAllInScenes<RigidBody>().Count(), 3) << "a casing a shot";
  // With the magazine empty, the pulls due at about 0.4 and 0.5 s click; the frames in between
  // stay silent.
  Hold(gun, 0.2);
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(dryFires, 2) << "each ready pull clicks";
}

TEST_F(Guns, ReloadingFillsTheMagazineAndBlocksTheTriggerForItsTime) {
  const auto gun = Gun("zvGunSystem", 1);
  Hold(gun, 0.11);
  gun->Reload();
  // The magazine is full as soon as Reload returns; what takes time is the trigger's release.
  // Holding for 0.45 s falls short of the 0.5 s, and another 0.1 s passes it.
  EXPECT_EQ(gun->gunMagazine.ammo, 3);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(gun->GetTotalString(), "INFINITE");
  Hold(gun, 0.45);
  EXPECT_EQ(shots, 1) << "still reloading";
  Hold(gun, 0.1);
  EXPECT_EQ(shots, 2);
}

TEST_F(Guns, AReloadWithoutStockFailsAndStillTakesItsTime) {
  const auto gun = Gun("zvGunSystem", 1, "", "");
  // The fixture's shells are endless, so the stock is switched off here and the total becomes "0".
  gun->ammunitionData->shell->isInfinite = false;
  EXPECT_EQ(gun->GetTotalString(), "0");
  gun->Reload();
  EXPECT_EQ(reloads, 0);
  // A failed reload reports itself as a dry fire and not as a reload, and the trigger stays
  // blocked for 0.4 s although three cartridges are loaded.
  EXPECT_EQ(dryFires, 1);
  EXPECT_EQ(gun->gunMagazine.ammo, 3) << "keeps what it held";
  Hold(gun, 0.4);
  EXPECT_EQ(shots, 0);
}

TEST_F(Guns, BurstFiresEveryLoadedBarrelAndSequentialOneInTurn) {
  const auto burst = Gun("zvGunSystem", 2);
  // Two barrels use two of the three cartridges on one pull, and each counts as a shot. The next
  // pull finds one left and fires one barrel.
  Hold(burst, 0.11);
  EXPECT_EQ(shots, 2);
  Hold(burst, 0.1);
  EXPECT_EQ(shots, 3) << "one cartridge left for two barrels";

  // The counter still holds the burst gun's shots and has to start again for the second gun.
  shots = 0;
  const auto sequence = Gun("zvGunSystem", 3, R"("firemode": "SEQUENTIAL",)");
  List<float> muzzles;
  Hold(sequence, 0.09);  // the first shot is due a tenth of a second after it is readied
  for (int i = 0; i < 3; ++i) {
    Hold(sequence, 0.1);
    // After a shot `currentBarrel` points to the next barrel. It reads 3 after the last one, one
    // past the end, and is wrapped when the next shot is fired.
    muzzles.Add(sequence->currentBarrel);
  }
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(muzzles, (List<float>{1, 2, 3}));
  sequence->Reload();
  Hold(sequence, 0.6);
  EXPECT_EQ(sequence->currentBarrel, 1) << "wrapped round to the first";
}

TEST_F(Guns, ASoakerNeverRunsDry) {
  const auto soaker = Gun("zvGunSystemSoaker", 1);
  // Shots at 0.1 to 1.0 s make ten, more than the three cartridges a magazine holds, and the
  // magazine is not drawn down.
  Hold(soaker, 1.05);
  EXPECT_EQ(shots, 10);
  EXPECT_EQ(soaker->gunMagazine.ammo, 3);
  EXPECT_EQ(dryFires, 0);
}

TEST_F(Guns, AShotgunSendsEveryPelletItsOwnWay) {
  const auto shotgun = Gun("zvGunSystemShotGun", 1);
  shotgun->barrels[0].spreadAngle = 10;
  shotgun->ammunitionData->shell->pelletCount = 8;
  Hold(shotgun, 0.11);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(Flying(), 8);
  List<Vec3> headings;
  for (const Ref<zvBulletFlight>& pellet : FindAllInScenes<zvBulletFlight>()) {
    const Vec3 heading = Normalized(pellet->currentVel());
    // A spread of 10 degrees is the full width of the cone, so a pellet strays at most 5 from
    // straight ahead; the extra 0.01 allows for rounding.
    EXPECT_LT(Angle(heading, kForward), 5.01f);
    // Repeated headings are dropped here, so a count of 8 proves that no two pellets went the same
    // way.
    headings.AddUnique(heading);
  }
  EXPECT_EQ(headings.Count(), 8);
  EXPECT_EQ(shotgun->barrels[0].shotlocation->LocalRotation(), kIdentity) << "the muzzle is put back";
}

TEST_F(Guns, ALoadedProjectileIsFiredOnceAndAnEmptyBarrelFiresAFreshOne) {
  const auto launcher = Gun("zvGunSystemRPG", 1);
  launcher->barrels[0].displayShell = true;
  // The gun was set up before the display was switched on, so the projectile has to be asked for
  // by hand.
  launcher->DisplayProjectile();
  const Ref<zvBulletFlight> loaded = launcher->barrels[0].existingBullet;
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Owner()->Parent(), launcher->barrels[0].shotlocation);
  EXPECT_FALSE(loaded->inFlight());
  Hold(launcher, 0.11);
  EXPECT_TRUE(loaded->inFlight());
  EXPECT_FALSE(loaded->Owner()->Parent()) << "it leaves the launcher";
  RunFrames(10);
  // The position is noted before the second shot. Were the first projectile used again, it would
  // be back at the muzzle and its z would fall.
  const float travelled = loaded->Owner()->Position().z;
  Hold(launcher, 0.1);
  EXPECT_EQ(Flying(), 2) << "a second shot before the reload is a new projectile";
  EXPECT_GE(loaded->Owner()->Position().z, travelled) << "the first is not called back to the muzzle";
  launcher->Reload();
  EXPECT_TRUE(launcher->barrels[0].hasExistingShell) << "the reload shows a new one";
}

TEST_F(Guns, RecoilPushesTheGunsBodyBackwards) {
  const auto gun = Gun("zvGunSystem", 1, R"("useRecoil": true, "recoilForce": 2,)");
  // The body is added after the gun's setup, and recoil still has to find it. Without gravity, the
  // velocity along z comes from the shot alone.
  const auto body = gun->Owner()->Add<RigidBody>();
  body->useGravity = false;
  Hold(gun, 0.11);
  RunSteps(1);
  EXPECT_LT(body->Velocity().z, -1);
}

TEST_F(Guns, AShellDoorOpensForEachCasingAndStaysOpenAfterTheLast) {
  const auto gun = Gun("zvGunSystem", 1);
  const auto door = Spawn(R"({"children": [{"name": "flap"}, {"name": "open", "position": [0, 0.1, 0]},
      {"name": "shut"}, {"name": "port"}], "components": {"zvGunShellDoor": {"shellDoor": "./flap",
      "openDoor": "./open", "closedDoor": "./shut", "emptylocation": "./port"}}})")
                        ->Get<zvGunShellDoor>();
  // Door and gun are linked both ways: the door knows its gun, and the barrel knows its door.
  door->gunSystem = gun;
  gun->barrels[0].hasShellDoor = true;
  gun->barrels[0].shellDoor = door;
  Hold(gun, 0.11);
  EXPECT_NEAR(door->shellDoor->LocalPosition().y, 0.1f, 1e-5f) << "open at once";
  RunSeconds(0.1);
  EXPECT_NEAR(door->shellDoor->LocalPosition().y, 0, 1e-5f) << "shut after the casing";
  // The first shot left two cartridges, and this hold fires both. The door has the same time to
  // shut as before but stays open, since the magazine is empty.
  Hold(gun, 0.2);
  RunSeconds(0.1);
  EXPECT_NEAR(door->shellDoor->LocalPosition().y, 0.1f, 1e-5f) << "the last cartridge leaves it open";
  gun->Reload();
  EXPECT_NEAR(door->shellDoor->LocalPosition().y, 0, 1e-5f);
}

TEST_F(Guns, AShotgunBreaksOpenToReloadAndClosesAgain) {
  const auto gun = Gun("zvGunSystemShotGun", 2, "", "");
  const auto breech = Spawn(R"({"children": [{"name": "barrel"}, {"name": "cartridge"}],
      "components": {"zvShotgunReload": {"barrel": "./barrel", "cartridgeVisuals": ["./cartridge"]}}})");
  const auto reload = breech->Get<zvShotgunReload>();
  // The gun is set before Init, so the reload animation can attach itself to it.
  reload->gunSystem = gun;
  reload->Init();
  gun->Reload();
  // The three looks fall at 0.3, 0.8 and 1.2 s after the reload starts: open with the cartridges
  // gone, cartridges back in, then closed. No shot was fired, so the two bodies come from the
  // reload.
  RunSeconds(0.3);
  EXPECT_NEAR(reload->barrel->LocalEuler().x, 25, 0.5f);
  EXPECT_FALSE(reload->cartridgeVisuals[0]->IsActiveSelf());
  EXPECT_EQ(FindAllInScenes<RigidBody>().Count(), 2) << "a spent shell from each barrel";
  RunSeconds(0.5);
  EXPECT_TRUE(reload->cartridgeVisuals[0]->IsActiveSelf());
  RunSeconds(0.4);
  EXPECT_NEAR(reload->barrel->LocalEuler().x, 0, 0.01f);
}

TEST_F(Guns, ALaserStretchesToWhatItMeetsOrItsWholeReach) {
  const auto laser = Spawn(R"({"position": [0, 1, 0], "children": [{"name": "beam"}, {"name": "dot"}],
      "components": {"zvLazerTarget": {"lazerLayers": ["Default"], "lazerMesh": "./beam", "lazerLight": "./dot"}}})")
                         ->Get<zvLazerTarget>();
  laser->SetTargetLocation();
  // With nothing in the way the beam runs its full 300, the dot sits 0.1 short of the end, and the
  // normal points back along the beam.
  EXPECT_NEAR(laser->lazerMesh->LocalScale().z, 300, 1e-3f);
  EXPECT_NEAR(Distance(laser->lazerLight->Position(), Vec3(0, 1, 299.9f)), 0, 1e-3f);
  EXPECT_EQ(laser->GetTargetNormal(), -kForward);
  Spawn(R"({"position": [0, 1, 10], "components": {"BoxCollider": {"size": 2}}})");
  // The physics world needs a step to take in the new box. Its near face is at 10 - 1 = 9, which
  // becomes the length of the beam.
  RunSteps(1);
  laser->SetTargetLocation();
  EXPECT_NEAR(laser->lazerMesh->LocalScale().z, 9, 1e-3f);
  laser->toggleOff();
  EXPECT_EQ(laser->lazerMesh->LocalScale().z, 0);
  EXPECT_FALSE(laser->lazerLight->IsActiveSelf());
}

TEST_F(Guns, FixingsCarryTheirAccessoryAndFollowTheirPropsLayer) {
  WriteContent("templates/test/scope.json", R"({"name": "scope"})");
  const auto prop = Spawn(R"({"components": {"zvPropAttachmentManager": {}}, "children": [
      {"name": "rail", "components": {"zvWeaponFixing": {"fixing": "SCOPE", "fixingPrefab": "test/scope",
        "autoAttach": true}}},
      {"name": "bare", "components": {"zvWeaponFixing": {"fixingPrefab": "test/scope"}}}]})");
  // Attaching by itself happens once frames run, so one frame is given before looking for the
  // scope.
  RunFrames(1);
  EXPECT_TRUE(prop->Find("rail/scope")) << "attached by itself";
  EXPECT_EQ(prop->Find("bare")->ChildCount(), 0) << "waits to be asked";
  prop->Get<zvPropAttachmentManager>()->SetCollisionLayers(LayerByName("Avatar"));
  EXPECT_EQ(prop->Find("rail")->Layer(), LayerByName("Avatar"));
  EXPECT_EQ(prop->Find("bare")->Layer(), LayerByName("Avatar"));
}

TEST_F(Guns, ASwingHitsOnlyOnceItHasSpeedAndSparesTheIgnored) {
  const auto target = Spawn(R"({"position": [0, 1, 1.5], "layer": "MovableMedium", "components": {
      "zvObject": {}, "BoxCollider": {"size": 0.5}, "zvBallisticDetection": {}}})");
  target->Get<zvObject>()->ForceInit();
  const auto bat = Spawn(R"({"position": [0, 1, 1.2], "components": {
      "zvProjectile": {}, "zvBulletCollision": {"ballisticsLayers": ["MovableMedium"]},
      "zvBaseballBatImpactDetection": {"impactSource": "."}}})");
  int hits = 0;
  bat->Get<zvProjectile>()->OnImpact.Add([&](zvBallisticImpact impact) {
    ++hits;
    EXPECT_FALSE(impact.ricochet);
    EXPECT_FALSE(impact.endProjectile);
  });
  const auto swing = bat->Get<zvMeleeImpactDetection>();
  const Vec3 across = -kRight;
  // The target's near face is at z = 1.25, just 0.05 from the bat, so it is in reach on the three
  // calls. What differs is the speed, 0 or 0.5, and the list of ids to spare.
  swing->ProcessImpacts({}, across, 0);
  EXPECT_EQ(hits, 0) << "no speed at the start of an attack";
  swing->ProcessImpacts({target->Get<zvObject>()->id}, across, 0.5f);
  EXPECT_EQ(hits, 0) << "ignored";
  swing->ProcessImpacts({}, across, 0.5f);
  EXPECT_EQ(hits, 1);
}

TEST_F(Guns, ALoopingGunSoundsWhileTheTriggerIsHeldEvenWhenEmpty) {
  WriteContent("templates/test/loop.json", R"({"components": {"AudioSource": {"clip": "guns/rifle_shot_1",
      "loop": true}}})");
  const auto gun = Gun("zvGunMountedMachineGun", 1);
  const auto loop = Spawn(R"({"template": "test/loop"})")->Get<AudioSource>();
  const auto sound = gun->Owner()->Add<zvGunAudioLoop>();
  sound->loopSource = loop;
  sound->gunSystem = gun;
  sound->Init();
  // Three cartridges last about 0.3 s, so the magazine is empty well before the hold ends and the
  // sound must carry on by the trigger alone.
  Hold(gun, 0.5);
  EXPECT_EQ(gun->gunMagazine.ammo, 0);
  EXPECT_TRUE(loop->IsPlaying()) << "held, though empty";
  // There is no call for letting go: frames that pass without a Shoot are what tells the loop to
  // stop.
  RunFrames(2);
  EXPECT_FALSE(loop->IsPlaying()) << "let go";
}

}  // namespace game
