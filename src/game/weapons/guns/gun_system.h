#pragma once

#include "engine/physics/rigid_body.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAmmunitionData;
class zvBulletFlight;
class zvGunOwnerInfo;
class zvGunShellDoor;
class zvGunSystem;
class zvTetherSource;

/// Whether a shot fires every barrel or the next one.
ZV_ENUM(zvBarrelFireMode, BURST = 0, SEQUENTIAL = 1);

/// The cartridges loaded in a gun.
struct zvGunMagazine {
  ZV_STRUCT(zvGunMagazine);

  int ammo = 0;
  bool isEmpty() const { return ammo < 1; }
};

/// One barrel: its muzzle, where its casings leave, and what it shows loaded.
struct zvGunBarrel {
  ZV_STRUCT(zvGunBarrel);

  Ref<SceneObject> shotlocation;   ///< Projectiles start here and fly along its forward axis.
  Ref<SceneObject> emptylocation;  ///< Where spent casings appear.
  float ejectForce = 0.1f;         ///< Metres per second given to a casing.
  float spreadAngle = 0.2f;        ///< Degrees: the full cone of each projectile's deviation.
  bool useMuzzleFlash = false;
  bool releaseShell = false;
  bool hasShellDoor = false;
  Ref<zvGunShellDoor> shellDoor;
  bool displayShell = false;  ///< Shows a loaded projectile that is itself launched.
  bool hasExistingShell = false;
  Ref<zvBulletFlight> existingBullet;
};

/// The base of a gun's plug-ins, which the gun binds when it initialises.
class zvGunSystemComponent : public Component {
  ZV_TYPE(zvGunSystemComponent, Component);

 public:
  Ref<zvGunSystem> gunSystem;
  bool inited = false;

  virtual void Initialize() {}
  void Init() {
    if (!std::exchange(inited, true)) Initialize();
  }
};

/// A gun's firing mechanism: timing, magazine, barrels, casings, muzzle effects, recoil and reloading from stock.
class zvGunSystem : public Component {
  ZV_TYPE(zvGunSystem, Component);

 public:
  using zvGunSystemDelegate = Event<>;

  zvGunSystemDelegate OnTriggerHeld;  ///< At every pull, ready or not.
  zvGunSystemDelegate OnShoot;        ///< Once a barrel fired.
  zvGunSystemDelegate OnDryFire;      ///< An empty magazine, or a failed reload.
  zvGunSystemDelegate OnReload;
  zvGunSystemDelegate OnEjectShell;
  std::string currentAvatarProfileId;  ///< Of the holder; every projectile carries it.
  int roundsPerMinute = 60;
  Ref<zvAmmunitionData> ammunitionData;
  zvBarrelFireMode firemode = zvBarrelFireMode::BURST;
  int currentBarrel = 0;  ///< The next one in sequence.
  List<zvGunBarrel> barrels;
  bool releaseShellOnShoot = true;
  zvGunMagazine gunMagazine;
  bool preloadMagazine = true;
  float lastShot = 0;  ///< Game seconds of the last ready pull.
  bool inited = false;
  bool isReloading = false;
  float reloadStartTime = 0;
  bool autoReload = false;  ///< Reload by itself shortly after the last cartridge.
  bool useRecoil = false;
  float recoilForce = 0.1f;
  ForceMode recoilForceMode = ForceMode::VelocityChange;
  Ref<SceneObject> recoilTransform;  ///< Its forward axis is the push; without it, back along the muzzle.
  List<zvStopWatch> emissionTimers;
  int objId = -1;  ///< A world object that this gun's projectiles ignore.

  virtual bool infiniteAmmo() const { return false; }
  void Init() { Initialize(); }
  virtual void Initialize();
  /// One frame of a held trigger.
  virtual void Shoot();
  void Reload();
  Routine DelayedReload(float seconds);
  void DryFire() { OnDryFire(); }
  bool IsReady();
  void ShootBurst();
  void ShootSequential();
  virtual void ShootBarrel(zvGunBarrel& barrel);
  virtual void LaunchProjectile(const Ref<SceneObject>& projectileObject, const Ref<SceneObject>& shotLocation);
  virtual void ReleaseShell(zvGunBarrel& barrel, const Ref<SceneObject>& shellTemplate);
  virtual void EjectShell(const Ref<RigidBody>& shellBody, const zvGunBarrel& barrel);
  virtual void ReleaseAllShells();
  /// Takes cartridges from the owner's stock into `amount`.
  virtual bool AttemptReload(int& amount);
  virtual std::string GetTotalString();
  virtual int GetTotalAmmoRepository();
  virtual void DisplayProjectile() {}

  /// The body that takes the recoil, looked up again while it is kinematic.
  Ref<RigidBody> gunBody();
  void SetGunBody(const Ref<RigidBody>& body) { _gunBody = body; }
  Ref<RigidBody> FindGunBody() const;
  void ResfreshBody() { _gunBody = FindGunBody(); }
  /// The one on the gun's own object, added when missing.
  Ref<zvGunOwnerInfo> ownerInfo();

 protected:
  /// Creates the shell data's projectile at the barrel's muzzle, deviated, and launches it.
  void FireFreshProjectile(zvGunBarrel& barrel);
  /// Turns the muzzle by a random deviation within the barrel's cone.
  static void ApplySpread(const zvGunBarrel& barrel);

 private:
  Ref<RigidBody> _gunBody;
  Ref<zvGunOwnerInfo> _ownerInfo;
};

/// An assault rifle.
class zvGunSystemAK : public zvGunSystem {
  ZV_TYPE(zvGunSystemAK, zvGunSystem);
};

/// A foam-dart rifle.
class zvGunSystemAKNerf : public zvGunSystem {
  ZV_TYPE(zvGunSystemAKNerf, zvGunSystem);
};

/// A heavy pistol.
class zvGunSystemDesertEagle : public zvGunSystem {
  ZV_TYPE(zvGunSystemDesertEagle, zvGunSystem);
};

/// A laser gun.
class zvGunSystemLazer : public zvGunSystem {
  ZV_TYPE(zvGunSystemLazer, zvGunSystem);
};

/// A marksman's rifle.
class zvGunSystemPSG : public zvGunSystem {
  ZV_TYPE(zvGunSystemPSG, zvGunSystem);
};

/// A vehicle's mounted machine gun.
class zvGunMountedMachineGun : public zvGunSystem {
  ZV_TYPE(zvGunMountedMachineGun, zvGunSystem);
};

/// A shotgun, whose shells are kicked out backwards.
class zvGunSystemShotGun : public zvGunSystem {
  ZV_TYPE(zvGunSystemShotGun, zvGunSystem);

 public:
  void EjectShell(const Ref<RigidBody>& shellBody, const zvGunBarrel& barrel) override;
};

/// A water soaker, which never runs dry.
class zvGunSystemSoaker : public zvGunSystem {
  ZV_TYPE(zvGunSystemSoaker, zvGunSystem);

 public:
  bool infiniteAmmo() const override { return true; }
};

/// A gun that shows its loaded projectile and fires that very one.
class zvGunSystemProjectile : public zvGunSystem {
  ZV_TYPE(zvGunSystemProjectile, zvGunSystem);

 public:
  void DisplayProjectile() override;
};

/// A crossbow.
class zvGunSystemCrossBow : public zvGunSystemProjectile {
  ZV_TYPE(zvGunSystemCrossBow, zvGunSystemProjectile);
};

/// A rocket launcher.
class zvGunSystemRPG : public zvGunSystemProjectile {
  ZV_TYPE(zvGunSystemRPG, zvGunSystemProjectile);
};

/// A grapple gun, which ties ropes between what its hooks strike.
class zvGunSystemGrapple : public zvGunSystemProjectile {
  ZV_TYPE(zvGunSystemGrapple, zvGunSystemProjectile);

 public:
  Ref<zvTetherSource> fixedTetherSource;  ///< The gun's end of the rope.

  void LaunchProjectile(const Ref<SceneObject>& projectileObject, const Ref<SceneObject>& shotLocation) override;
  void Shoot() override { zvGunSystemProjectile::Shoot(); }
};

}  // namespace game
