#pragma once

#include "engine/render/waves.h"
#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A spray that runs while its point is under water, perhaps only with the throttle, or only going forward.
struct zvWaterSurfaceEmissionSet {
  ZV_STRUCT(zvWaterSurfaceEmissionSet);

  Ref<SceneObject> detect;
  Ref<ParticleSystem> emissionSystem;
  bool checkThrottle = false;
  bool checkDirection = false;  ///< Sprays only while the body moves the way that `detect` faces.
};

/// Switches a water vehicle's sprays and its wake with the water surface and the throttle.
class zvWaterJetAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvWaterJetAvatarControllable, zvAvatarControllable);

 public:
  Ref<RigidBody> body;
  List<zvWaterSurfaceEmissionSet> waterEmitters;
  Ref<SceneObject> wakeStart;
  List<Ref<ParticleSystem>> ManagedWaterProjectors;  ///< The wake, kept on the surface.
  List<Ref<AudioClip>> waterImpactSounds;

  Ref<Material> WaterMaterial;
  std::optional<Waves> Description;
  Vec3 Offset{};
  bool wasUnderwater = true;
  bool allow_lux = true;  ///< Waves move the wake.
  bool throttle = false;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override { CheckOutput(); }
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void CheckOutput();
  void SetEmissionEnabled(bool enabled);
  void PlayImpactSound();

 protected:
  void Initialize() override;
  void Enabled() override;
};

}  // namespace game
