#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"
#include "game/ui/layers/notification_alert_template.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class zvAchievementObject;
class zvAvatarCollisionDetection;
class zvCollectableIdentity;
class zvObjectImpactPlacement;
struct zvAvatarCollisionData;

/// Hears the collisions of its controller's body while the controller is active.
class zvCollisionAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvCollisionAvatarControllable, zvAvatarControllable);

 public:
  Ref<zvAvatarCollisionDetection> avatarCollision;

  bool allowDetectionAsChild() override { return false; }
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  virtual void OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) {}
};

/// Crashes the boat that its seat belongs to when it is hit hard, or its rider is.
class zvBoatCollisionAvatarControllable : public zvCollisionAvatarControllable {
  ZV_TYPE(zvBoatCollisionAvatarControllable, zvCollisionAvatarControllable);

 public:
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;
};

/// A dinghy crashes as a boat does.
class zvDingyCollisionAvatarControllable : public zvBoatCollisionAvatarControllable {
  ZV_TYPE(zvDingyCollisionAvatarControllable, zvBoatCollisionAvatarControllable);
};

/// A jet ski crashes as a boat does.
class zvJetSkiCollisionAvatarControllable : public zvBoatCollisionAvatarControllable {
  ZV_TYPE(zvJetSkiCollisionAvatarControllable, zvBoatCollisionAvatarControllable);
};

/// Crashes a moped when its rider hits the ground, or something hits it hard.
class zvMopedCollisionAvatarContrllable : public zvCollisionAvatarControllable {
  ZV_TYPE(zvMopedCollisionAvatarContrllable, zvCollisionAvatarControllable);

 public:
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;
};

/// Tells a landing marker to await the avatar that uses its controller.
class zvActivateTargetAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvActivateTargetAvatarControllable, zvAvatarControllable);

 public:
  Ref<zvObjectImpactPlacement> target;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
};

/// Shows its objects only while the controller is active.
class zvActivationAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvActivationAvatarControllable, zvAvatarControllable);

 public:
  List<Ref<SceneObject>> activatedOnEntry;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;

 protected:
  void Initialize() override;
};

/// Collects a collectable for whoever uses its controller, and tells its player with an alert the first time.
class zvCollectAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvCollectAvatarControllable, zvAvatarControllable);

 public:
  Ref<zvAvatarController> targetAvatarController;  ///< The controller on its own object when empty.
  Ref<zvCollectableIdentity> collectable;
  zvNotificationAlertTemplate alertTemplate;
  Event<> OnDisplayCollected;
  Event<> OnStartCollection;
  Event<> OnEndCollection;

  void Init() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void CollectItem();
  /// Only to the player of the avatar being controlled.
  void DisplayAlert(const zvNotificationAlertTemplate& alert);
  void DisplayCollected() { OnDisplayCollected(); }

 protected:
  void Initialize() override;
  void Started() override { Init(); }
};

/// Plays a sound as an avatar comes, now and then another one, and a sound as it goes.
class zvSoundAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvSoundAvatarControllable, zvAvatarControllable);

 public:
  Ref<AudioClip> openSound;
  Ref<AudioClip> randomOverride;
  Ref<AudioClip> closeSound;
  float randomOverridePossibility = 0.1f;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
};

/// The sounds of stepping onto and off a plinth.
class zvPlinthSoundAvatarControllable : public zvSoundAvatarControllable {
  ZV_TYPE(zvPlinthSoundAvatarControllable, zvSoundAvatarControllable);

 public:
  Ref<AudioClip> activateSound;
  Ref<AudioClip> deactivateSound;

  /// Each plays its own clip, when it has one.
  void PlayActivate();
  void PlayDeactivate();
};

/// Sparkles and sounds as an avatar steps onto a teleport pad.
class zvTeleporterEntranceAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvTeleporterEntranceAvatarControllable, zvAvatarControllable);

 public:
  Ref<ParticleSystem> actionParticle;
  Ref<zvAvatarController> destination;
  Ref<AudioClip> activateSound;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
};

/// Unlocks an achievement for whoever uses its controller.
class zvUnlockAchievementAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvUnlockAchievementAvatarControllable, zvAvatarControllable);

 public:
  Ref<zvAchievementObject> achievement;
  Event<> OnDisplayCollected;
  Event<> OnStartCollection;
  Event<> OnEndCollection;

  void Init() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void TriggerAchievement() { OnDisplayCollected(); }
  void DisplayCollected() { OnDisplayCollected(); }

 protected:
  void Initialize() override;
  void Started() override { Init(); }
};

}  // namespace game
