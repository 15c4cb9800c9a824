/*
 * Turns a held trigger into shots. Each pull enters Shoot, which checks the rate of fire and the
 * magazine and passes to one barrel or to several; ShootBarrel then launches projectiles, throws
 * out casings, plays muzzle effects and pushes the gun's body. Reload fills the magazine from
 * stock kept under the avatar id that zvGunOwnerInfo supplies. Initialize must run first, since it
 * fills the magazine and binds the plug-ins that listen to the gun's events. Subclasses change
 * single steps through virtual calls, such as showing a loaded projectile or tying a rope to it.
 */
#include "game/weapons/guns/gun_system.h"

#include "game/core/counters/nads_object.h"
#include "game/core/dispatcher.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_owner_info.h"
#include "game/weapons/guns/shell_door.h"

namespace game {

ZV_DESCRIBE(zvGunMagazine, "zvWeapons") { ZV_FIELDS(ammo); }
ZV_DESCRIBE(zvGunBarrel, "zvWeapons") {
  ZV_FIELDS(shotlocation, emptylocation, ejectForce, spreadAngle, useMuzzleFlash, releaseShell, hasShellDoor, shellDoor,
            displayShell, hasExistingShell, existingBullet);
}
ZV_DESCRIBE(zvGunSystemComponent, "zvWeapons") { ZV_FIELDS(gunSystem); }
ZV_DESCRIBE(zvGunSystem, "zvWeapons") {
  ZV_FIELDS(OnTriggerHeld, OnShoot, OnDryFire, OnReload, OnEjectShell, currentAvatarProfileId, roundsPerMinute,
            ammunitionData, firemode, currentBarrel, barrels, releaseShellOnShoot, gunMagazine, preloadMagazine,
            autoReload, useRecoil, recoilForce, recoilForceMode, recoilTransform, objId);
  ZV_OPERATIONS(Init, Shoot, Reload, DryFire, ResfreshBody);
}
ZV_DESCRIBE(zvGunSystemAK, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemAKNerf, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemDesertEagle, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemLazer, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemPSG, "zvWeapons") {}
ZV_DESCRIBE(zvGunMountedMachineGun, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemShotGun, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemSoaker, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemProjectile, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemCrossBow, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemRPG, "zvWeapons") {}
ZV_DESCRIBE(zvGunSystemGrapple, "zvWeapons") { ZV_FIELDS(fixedTetherSource); }

namespace {

constexpr float kAutoReloadDelay = 0.2f;  ///< Seconds after the last cartridge.
constexpr float kLeastEjectFactor = 0.8f;
constexpr float kMostEjectFactor = 1.2f;
constexpr float kEjectDisplace = 0.1f;  ///< Metres along the ejection port's forward axis.
constexpr int kMostBodyLevels = 6;      ///< How far up a gun looks for the body it recoils.
constexpr std::string_view kRopeVisual = "rope";
/// Seconds of rounding in the game clock, so that a shot due on a frame is not put off to the next one.
constexpr float kClockTolerance = 1e-4f;

}  // namespace

void zvGunSystem::Initialize() {
  if (std::exchange(inited, true)) return;
  // The first shot thus waits one full firing interval after initialisation.
  lastShot = Clock::Now();
  // Without data the plug-ins are never bound, and Shoot raises OnTriggerHeld and nothing more.
  if (!ammunitionData) {
    LogError("gun without ammunition data on {}", Owner()->Path());
    return;
  }
  if (preloadMagazine) {
    gunMagazine.ammo = ammunitionData->magLimit;
    preloadMagazine = false;
  }
  if (ammunitionData->useEmitters) {
    emissionTimers.Clear();
    // One stopwatch for each emitter, at the same index, which ShootBarrel hands to the emitter
    // manager.
    for (int i = 0; i < ammunitionData->emitters.Count(); ++i) emissionTimers.Add(zvStopWatch());
  }
  for (const Ref<zvGunSystemComponent>& component : GetAllInChildren<zvGunSystemComponent>()) {
    // Bound before Init, because plug-ins subscribe to the gun's events in their Initialize.
    component->gunSystem = this;
    component->Init();
  }
  gunMagazine.ammo = ammunitionData->magLimit;
  DisplayProjectile();
}

bool zvGunSystem::IsReady() {
  const float now = Clock::Now();
  if (isReloading) {
    if (now - reloadStartTime < ammunitionData->reloadTime) return false;
    // The reloading flag falls only here, on the first pull after reloadTime has passed; until
    // then Reload ignores further calls.
    isReloading = false;
  }
  // At 600 rounds a minute the gap is 0.1 seconds. A rate of zero or less never fires, and the
  // test also keeps the division away from zero.
  return roundsPerMinute > 0 && now - lastShot + kClockTolerance >= 60.0f / static_cast<float>(roundsPerMinute);
}

void zvGunSystem::Shoot() {
  OnTriggerHeld();
  if (!ammunitionData || !IsReady()) return;
  // Set before the magazine is checked, so that dry fire clicks at the rate of fire and not on
  // every frame.
  lastShot = Clock::Now();
  // Applies to guns with infinite ammunition too; they pass because Initialize fills the magazine
  // and their shots take nothing from it.
  if (gunMagazine.ammo < 1) {
    OnDryFire();
    return;
  }
  switch (firemode) {
    case zvBarrelFireMode::SEQUENTIAL: ShootSequential(); break;
    case zvBarrelFireMode::BURST: ShootBurst(); break;
  }
  // Only the shot that spends the last cartridge gets here with an empty magazine. Later pulls
  // return at the dry fire above, so a failed automatic reload is not started again by them.
  if (autoReload && gunMagazine.ammo < 1) zvDispatcher::Invoke(StartTask(*this, DelayedReload(kAutoReloadDelay)));
}

Routine zvGunSystem::DelayedReload(float seconds) {
  // This delay runs in real time, while the reload it leads to is timed by the game clock.
  co_await RealSeconds(seconds);
  Reload();
}

void zvGunSystem::ShootBurst() {
  for (zvGunBarrel& barrel : barrels) {
    // Checked for each barrel, as each takes its own cartridge: with two left and three barrels,
    // the first two fire and the third is skipped.
    if (gunMagazine.ammo <= 0 && ammunitionData->magLimit >= 0 && !infiniteAmmo()) continue;
    if (!infiniteAmmo()) --gunMagazine.ammo;
    ShootBarrel(barrel);
  }
}

void zvGunSystem::ShootSequential() {
  if (gunMagazine.ammo <= 0 && ammunitionData->magLimit >= 0 && !infiniteAmmo()) return;
  // Comes before the count goes down, so a gun without barrels spends nothing.
  if (barrels.IsEmpty()) return;
  // Wraps the sequence: with two barrels the index goes 0, 1, then 2 becomes 0. It also catches an
  // index left outside a changed list.
  if (currentBarrel >= barrels.Count() || currentBarrel < 0) currentBarrel = 0;
  if (!infiniteAmmo()) --gunMagazine.ammo;
  ShootBarrel(barrels[currentBarrel]);
  ++currentBarrel;
}

void zvGunSystem::ApplySpread(const zvGunBarrel& barrel) {
  if (barrel.spreadAngle == 0) return;
  // Picks a random direction square to the forward axis; tilting about it sends the shot off to
  // any side. A spreadAngle of 10 gives a tilt between -5 and 5 degrees. Callers must save and
  // restore the muzzle's rotation.
  const Vec3 axis = AngleAxis(RandomRange(0.0f, 360.0f), kForward) * kRight;
  const float deviation = RandomRange(-barrel.spreadAngle / 2, barrel.spreadAngle / 2);
  const Ref<SceneObject> muzzle = barrel.shotlocation;
  muzzle->SetLocalRotation(AngleAxis(deviation, axis) * muzzle->LocalRotation());
}

void zvGunSystem::FireFreshProjectile(zvGunBarrel& barrel) {
  const Ref<SceneObject> bullet = ammunitionData->shell->bullet;
  if (!bullet) return;
  const Ref<SceneObject> muzzle = barrel.shotlocation;
  const int pellets = ammunitionData->shell->pelletCount;
  for (int i = 0; i < pellets; ++i) {
    // Restored after each pellet, so that every pellet deviates from the barrel's true aim and not
    // from the previous pellet's. All pellets together cost one cartridge.
    const Quat kept = muzzle->LocalRotation();
    ApplySpread(barrel);
    LaunchProjectile(Instantiate(bullet, muzzle->Position(), muzzle->Rotation()), muzzle);
    muzzle->SetLocalRotation(kept);
  }
}

void zvGunSystem::ShootBarrel(zvGunBarrel& barrel) {
  // Raised for each barrel in a burst, and before the muzzle check, so listeners also hear of a
  // barrel that has no muzzle.
  OnShoot();
  const Ref<SceneObject> muzzle = barrel.shotlocation;
  if (!muzzle) return;
  const Ref<zvShellData> shell = ammunitionData->shell;
  if (ammunitionData->useShell && shell) {
    if (barrel.useMuzzleFlash && shell->muzzleFlash)
      Instantiate(shell->muzzleFlash, muzzle->Position(), muzzle->Rotation(), muzzle);
    // Only a projectile that is still shown is fired again; with none, the barrel fires a new one.
    if (barrel.displayShell && barrel.hasExistingShell && barrel.existingBullet) {
      const Ref<zvBulletFlight> loaded = barrel.existingBullet;
      // Cleared before the launch, so that the same projectile cannot be fired twice and
      // DisplayProjectile may show another at the next reload.
      barrel.hasExistingShell = false;
      barrel.existingBullet = nullptr;
      // Detached, or the projectile in flight would go on moving with the gun.
      loaded->Owner()->SetParent(nullptr);
      const Quat kept = muzzle->LocalRotation();
      ApplySpread(barrel);
      LaunchProjectile(loaded->Owner(), muzzle);
      muzzle->SetLocalRotation(kept);
    } else {
      // Lets the next reload show a projectile again when the shown one is gone.
      barrel.hasExistingShell = false;
      FireFreshProjectile(barrel);
    }
    if (releaseShellOnShoot) ReleaseShell(barrel, shell->shell);
  }
  if (ammunitionData->useEmitters) {
    // The effects get a random deviation of their own, separate from the projectiles', and share
    // it among all emitters of this shot.
    const Quat kept = muzzle->LocalRotation();
    ApplySpread(barrel);
    for (int i = 0; i < ammunitionData->emitters.Count(); ++i) {
      const zvEmitterRef& effect = ammunitionData->emitters[i];
      // Timers are made only in Initialize, so an emitter added to the list later is passed none.
      zvEmitterManager::Emit(effect.manager, effect.material, muzzle->Position(), muzzle->Forward(),
                             {.timer = i < emissionTimers.Count() ? &emissionTimers[i] : nullptr});
    }
    muzzle->SetLocalRotation(kept);
  }
  if (useRecoil) {
    if (const Ref<RigidBody> body = gunBody()) {
      // A recoilTransform pushes along its own forward axis, while the muzzle pushes against its.
      // Applied at the muzzle, the force can also turn the body.
      const Vec3 force = recoilTransform ? recoilTransform->Forward() * recoilForce : muzzle->Forward() * -recoilForce;
      body->AddForceAtPosition(force, muzzle->Position(), recoilForceMode);
    }
  }
}

void zvGunSystem::LaunchProjectile(const Ref<SceneObject>& projectileObject, const Ref<SceneObject>& shotLocation) {
  const Ref<zvBulletFlight> flight = projectileObject ? projectileObject->Get<zvBulletFlight>() : nullptr;
  if (!flight) return;
  // The shooter's id and the ignored object are set before Launch, so that the flight begins with
  // both in place. A negative objId means that nothing is ignored.
  flight->signature = currentAvatarProfileId;
  if (objId >= 0) flight->ignoreObjs = List<int>{objId};
  flight->Launch(shotLocation);
}

void zvGunSystem::ReleaseShell(zvGunBarrel& barrel, const Ref<SceneObject>& shellTemplate) {
  // Raised even when no casing appears, so the sound does not depend on the barrel's setup.
  OnEjectShell();
  if (barrel.hasShellDoor) {
    if (barrel.shellDoor) {
      // A shell door takes over the whole ejection, and the barrel's own casing code below is not
      // reached.
      zvDispatcher::Invoke(
          StartTask(*barrel.shellDoor, barrel.shellDoor->ShellDoorProcess(shellTemplate, barrel.ejectForce)));
    } else {
      barrel.hasShellDoor = false;
    }
    return;
  }
  if (!barrel.releaseShell || !shellTemplate || !barrel.emptylocation) return;
  const Ref<SceneObject> casing =
      Instantiate(shellTemplate, barrel.emptylocation->Position(), barrel.emptylocation->Rotation());
  EjectShell(casing->Get<RigidBody>(), barrel);
}

void zvGunSystem::EjectShell(const Ref<RigidBody>& shellBody, const zvGunBarrel& barrel) {
  if (!shellBody) return;
  const Ref<SceneObject> port = barrel.emptylocation;
  // An ejectForce of 0.1 gives 0.08 to 0.12 metres per second. The push lands off the port's
  // centre, which can set the casing spinning.
  shellBody->AddForceAtPosition(port->Right() * barrel.ejectForce * RandomRange(kLeastEjectFactor, kMostEjectFactor),
                                port->Position() + port->Forward() * kEjectDisplace, ForceMode::VelocityChange);
}

void zvGunSystemShotGun::EjectShell(const Ref<RigidBody>& shellBody, const zvGunBarrel& barrel) {
  if (!shellBody) return;
  const Ref<SceneObject> port = barrel.emptylocation;
  // Pushes against the port's forward axis and exactly at the port, unlike the sideways, displaced
  // push of the base.
  shellBody->AddForceAtPosition(port->Forward() * -barrel.ejectForce * RandomRange(kLeastEjectFactor, kMostEjectFactor),
                                port->Position(), ForceMode::VelocityChange);
}

void zvGunSystem::ReleaseAllShells() {
  const Ref<SceneObject> shellTemplate =
      ammunitionData && ammunitionData->shell ? ammunitionData->shell->shell : nullptr;
  // The magazine is left alone; a null template still raises the event and runs the shell doors.
  for (zvGunBarrel& barrel : barrels) ReleaseShell(barrel, shellTemplate);
}

void zvGunSystem::Reload() {
  if (isReloading || !ammunitionData) return;
  // The clock starts before the stock is tried, so a failed reload also blocks shooting for
  // reloadTime.
  reloadStartTime = Clock::Now();
  isReloading = true;
  int amount = 0;
  // Must go in as zero, because AttemptReload writes it only when it has cartridges to give and
  // judges success by it.
  if (!AttemptReload(amount)) {
    LogInfo("Reload failed as no ammo");
    OnDryFire();
    return;
  }
  // What was left in the magazine is thrown away with it.
  gunMagazine.ammo = amount;
  DisplayProjectile();
  for (zvGunBarrel& barrel : barrels) {
    if (barrel.hasShellDoor && barrel.shellDoor) barrel.shellDoor->CloseDoor();
  }
  OnReload();
}

bool zvGunSystem::AttemptReload(int& amount) {
  const Ref<zvShellData> shell = ammunitionData->shell;
  if (!shell) return false;
  if (shell->isInfinite) {
    amount = ammunitionData->magLimit;
  } else if (const Ref<zvGunOwnerInfo> owner = ownerInfo(); owner->hasOwner() && !owner->OwnerId().empty()) {
    if (shell->ammoNADS) {
      const std::string id = owner->OwnerId();
      const int stock = shell->ammoNADS->GetValue(id);
      if (stock > 0) {
        // With a limit of 35, a stock of 50 gives 35 and keeps 15, while a stock of 10 gives 10
        // and keeps none.
        amount = std::min(stock, ammunitionData->magLimit);
        shell->ammoNADS->SetValue(stock - amount, id);
      }
    } else {
      LogInfo("AMmo NADS Not assigned ");
    }
  }
  return amount > 0;
}

int zvGunSystem::GetTotalAmmoRepository() {
  const Ref<zvShellData> shell = ammunitionData ? ammunitionData->shell : nullptr;
  const Ref<zvGunOwnerInfo> owner = ownerInfo();
  // Infinite ammunition gets no special value here; GetTotalString tests for it first.
  if (!shell || !shell->ammoNADS || !owner->hasOwner()) return 0;
  const std::string id = owner->OwnerId();
  return id.empty() ? 0 : shell->ammoNADS->GetValue(id);
}

std::string zvGunSystem::GetTotalString() {
  if (ammunitionData && ammunitionData->shell && ammunitionData->shell->isInfinite) return "INFINITE";
  return std::to_string(GetTotalAmmoRepository());
}

Ref<RigidBody> zvGunSystem::gunBody() {
  if (!_gunBody) _gunBody = FindGunBody();
  // A kinematic body does not react to forces, so the search is repeated in case the gun now has
  // another; if it finds the same one, that is returned.
  if (_gunBody && _gunBody->IsKinematic()) _gunBody = FindGunBody();
  return _gunBody;
}

Ref<RigidBody> zvGunSystem::FindGunBody() const {
  // The gun's own body wins, even a kinematic one; otherwise the nearest of up to six ancestors is
  // taken.
  if (const Ref<RigidBody> own = Get<RigidBody>()) return own;
  Ref<SceneObject> level = Owner()->Parent();
  for (int i = 0; i < kMostBodyLevels && level; ++i, level = level->Parent()) {
    if (const Ref<RigidBody> body = level->Get<RigidBody>()) return body;
  }
  return nullptr;
}

Ref<zvGunOwnerInfo> zvGunSystem::ownerInfo() {
  if (!_ownerInfo) _ownerInfo = GetOrAdd<zvGunOwnerInfo>();
  return _ownerInfo;
}

void zvGunSystemProjectile::DisplayProjectile() {
  const Ref<SceneObject> bullet = ammunitionData && ammunitionData->shell ? ammunitionData->shell->bullet : nullptr;
  if (!bullet) return;
  for (zvGunBarrel& barrel : barrels) {
    // A barrel still showing an unfired projectile is skipped, so a reload does not stack a second
    // one in the muzzle.
    if (!barrel.displayShell || barrel.hasExistingShell || !barrel.shotlocation) continue;
    // Parented to the muzzle so that it follows the gun until ShootBarrel detaches it.
    const Ref<SceneObject> shown =
        Instantiate(bullet, barrel.shotlocation->Position(), barrel.shotlocation->Rotation(), barrel.shotlocation);
    barrel.existingBullet = shown->Get<zvBulletFlight>();
    if (barrel.existingBullet) barrel.existingBullet->Display();
    barrel.hasExistingShell = true;
  }
}

void zvGunSystemGrapple::LaunchProjectile(const Ref<SceneObject>& projectileObject,
                                          const Ref<SceneObject>& shotLocation) {
  // The projectile is launched first, whether or not a rope follows; without a fixedTetherSource
  // the gun just fires.
  zvGunSystemProjectile::LaunchProjectile(projectileObject, shotLocation);
  if (!projectileObject) return;
  const Ref<zvTetherSource> hook = projectileObject->Get<zvTetherSource>();
  if (!fixedTetherSource) return;
  // Each shot either ties the gun to its hook, or hands the gun's end on from the last hook to this one.
  if (fixedTetherSource->hasPair()) {
    fixedTetherSource->SwapSource(hook);
  } else {
    zvTetherSystem::CreateTetherPair(hook, fixedTetherSource, kRopeVisual);
  }
}

}  // namespace game
