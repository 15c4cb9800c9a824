#pragma once

#include "game/environment/effects/emitter_ref.h"
#include "game/mechanics/physics/rigidbody_settings_backup.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/projectile.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class zvAvatar;
class zvExplosionData;
class zvIPACSAvatarMutation;
class zvTetherSource;
class zvWRAPSCostumeByNerf;

/// A rigid body that follows the flight, and flies on by itself once the flight ends.
class zvPhysicalProjectileComponent : public zvProjectileComponent {
  ZV_TYPE(zvPhysicalProjectileComponent, zvProjectileComponent);

 public:
  Ref<TrailRenderer> trailRenderer;
  Ref<RigidBody> _body;
  bool forceCOM = false;  ///< Moves the centre of mass to `COM` when the body takes over.
  Ref<SceneObject> COM;

  void Initialize() override;
  virtual void AttachSuccess(const zvBallisticImpact& impact);
  virtual void UpdatePosition();
  virtual void EndProjectile();

  /// Its own object's, else its parent's.
  Ref<RigidBody> body();
};

/// A thrown egg; its breaking is the breakable's.
class zvEggProjectileComponent : public zvPhysicalProjectileComponent {
  ZV_TYPE(zvEggProjectileComponent, zvPhysicalProjectileComponent);
};

/// Explodes once, where the projectile was at the start of the step of its hit.
class zvExplodeOnImpactProjectileComponent : public zvPhysicalProjectileComponent {
  ZV_TYPE(zvExplodeOnImpactProjectileComponent, zvPhysicalProjectileComponent);

 public:
  Ref<SceneObject> explosionLocation;
  Ref<zvExplosionData> explosionData;
  bool explodeOnEnd = false;  ///< One that dies of slowness explodes too.
  bool exploded = false;

  void Initialize() override;
  void EndProjectile() override;
  void ExplodeOnImpact(const zvBallisticImpact& impact);
  void Expode();
};

/// Smokes from its launch on.
class zvRocketProjectileComponent : public zvPhysicalProjectileComponent {
  ZV_TYPE(zvRocketProjectileComponent, zvPhysicalProjectileComponent);

 public:
  Ref<ParticleSystem> smoke;

  void Initialize() override;
  void Launch() override;

 protected:
  void Started() override;
};

/// A toy dart that dresses the avatar it hits.
class zvNerfProjectileComponent : public zvPhysicalProjectileComponent {
  ZV_TYPE(zvNerfProjectileComponent, zvPhysicalProjectileComponent);

 public:
  Ref<zvWRAPSCostumeByNerf> costumeByNerf;
  bool useNerfImpactEffect = false;
  std::string managerId = "celebrations";
  std::string emitterId = "stars";

  void Initialize() override;
  void NerfImpact(const zvBallisticImpact& impact);
};

/// Sets alight what it hits.
class zvIgniteProjectileComponent : public zvProjectileComponent {
  ZV_TYPE(zvIgniteProjectileComponent, zvProjectileComponent);

 public:
  void Initialize() override;
  void IgniteImpact(const zvBallisticImpact& impact);
};

/// Gives a townsperson it hits a mutation.
class zvMutationProjectileComponent : public zvProjectileComponent {
  ZV_TYPE(zvMutationProjectileComponent, zvProjectileComponent);

 public:
  bool mutateOnImpact = false;
  bool mutateOnAttach = true;
  Ref<zvIPACSAvatarMutation> mutation;
  zvEmitterRef emitterRef;
  Color pathogenColor{1};

  void Initialize() override;
  virtual void MutateImpact(const zvBallisticImpact& impact);
  virtual void DisplayPathogen(const zvBallisticImpact& impact);
  virtual void ApplyToAvatar(const Ref<zvAvatar>& avatar);
};

/// The same, and the townsperson falls for whoever fired it.
class zvLoveMutationProjectileComponent : public zvMutationProjectileComponent {
  ZV_TYPE(zvLoveMutationProjectileComponent, zvMutationProjectileComponent);

 public:
  zvLoveMutationProjectileComponent() { mutateOnAttach = true; }

  void ApplyToAvatar(const Ref<zvAvatar>& avatar) override;
};

/// Fixes its tether end where the projectile sticks or stops.
class zvTetherProjectileComponent : public zvProjectileComponent {
  ZV_TYPE(zvTetherProjectileComponent, zvProjectileComponent);

 public:
  Ref<zvTetherSource> tetherSource;

  void Initialize() override;
  void OnAttach(const zvBallisticImpact& impact);
  void OnEndProjectile();
};

/// Shows a loaded projectile on its weapon without physics, and gives them back at the launch.
class zvProjectileDisplay : public zvProjectileComponent {
  ZV_TYPE(zvProjectileDisplay, zvProjectileComponent);

 public:
  List<Ref<SceneObject>> colliders;
  zvRigidbodySettingsBackup rigidbodyBackup;
  Ref<RigidBody> _body;

  void Initialize() override;
  virtual void DisplayProjectile();
  virtual void LaunchProjectile();
  virtual void EndProjectile();

  Ref<RigidBody> body();
};

/// An arrow shown on its bow.
class zvArrowGunDisplay : public zvProjectileDisplay {
  ZV_TYPE(zvArrowGunDisplay, zvProjectileDisplay);
};

/// A rocket shown on its launcher.
class zvRPGGunDisplay : public zvProjectileDisplay {
  ZV_TYPE(zvRPGGunDisplay, zvProjectileDisplay);
};

/// A spear shown on its gun; it stays kinematic after the launch.
class zvSpearProjectileDisplay : public zvProjectileDisplay {
  ZV_TYPE(zvSpearProjectileDisplay, zvProjectileDisplay);

 public:
  void LaunchProjectile() override;
  void EndProjectile() override;
};

}  // namespace game
