#pragma once

#include "game/core/scenes/post_load_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvAchievementObject;
class zvAvatar;
class zvAvatarController;
class zvAvatarControllerManager;
class zvAvatarDetection;

/// Kills every avatar that enters it, every time, and every avatar seated in a vehicle that enters it.
class zvDeathTriggerAvatarController : public Component {
  ZV_TYPE(zvDeathTriggerAvatarController, Component);

 public:
  Ref<AudioClip> deathSoundClip;
  Ref<SceneObject> particle;
  Ref<SceneObject> particleLocation;

  bool hasParticle() const { return static_cast<bool>(particle); }

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void Kill(const Ref<zvAvatar>& avatar);
};

/// Hands a frog that enters it to a controller of the scene, such as a seat.
class zvTriggerAvatarController : public Component {
  ZV_TYPE(zvTriggerAvatarController, Component);

 public:
  bool requireActivePlayer = false;
  bool requireFrog = true;  ///< A frog is required whatever this holds.
  bool allowDead = false;
  bool allowHidden = false;
  Ref<zvAvatarController> targetController;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
  void LateFrame() override;

 private:
  /// The avatar that this trigger last handed over, until it is clear of the trigger again: one that gets out
  /// beside it, lies there and stands up has not walked into it.
  Ref<zvAvatarControllerManager> _handedOver;
};

/// Puts an avatar that enters it on the ladder.
class zvTriggerAvatarLadder : public Component {
  ZV_TYPE(zvTriggerAvatarLadder, Component);

 public:
  Ref<zvAvatarController> targetController;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// Hurts each avatar that its detection reports, with a sound and a splash where it stands.
class zvInflictDamage : public Component {
  ZV_TYPE(zvInflictDamage, Component);

 public:
  Ref<AudioClip> impactSound;
  Ref<zvAvatarDetection> avatarDetection;
  float damageValue = 5;
  bool inited = false;
  std::string emitterManagerId = "blades";
  std::string emitterId = "blood";
  Ref<SceneObject> impactPosition;  ///< Its own object, unless set.
  bool isLoading = true;

  void Init();
  void OnAvatarEnter(Ref<zvAvatarControllerManager> manager);

 protected:
  void LateFrame() override;
};

/// Hurts as its base does; zombies are hurt by it.
class zvInflictZombieDamage : public zvInflictDamage {
  ZV_TYPE(zvInflictZombieDamage, zvInflictDamage);
};

/// Kills at once each avatar that its detection reports.
class zvLazerWallDamage : public Component {
  ZV_TYPE(zvLazerWallDamage, Component);

 public:
  Ref<AudioClip> impactSound;
  Ref<zvAvatarDetection> avatarDetection;
  bool inited = false;
  bool isLoading = true;

  void Init();
  void OnAvatarEnter(Ref<zvAvatarControllerManager> manager);

 protected:
  void LateFrame() override;
};

/// Sends each avatar that its detection reports to a controller of the scene, or to one of several at random.
class zvSendToAvatarController : public zvPostLoadBehaviour {
  ZV_TYPE(zvSendToAvatarController, zvPostLoadBehaviour);

 public:
  Ref<zvAvatarDetection> avatarDetection;
  Ref<zvAvatarController> controllerTarget;
  bool useRandom = false;
  List<Ref<zvAvatarController>> controllerTargets;

  void OnAvatarEnter(Ref<zvAvatarControllerManager> manager);

 protected:
  void Initialize() override;
};

/// Awards the next locked achievement of its list to each avatar that its detection reports.
class zvAwardAchievementsOnEntry : public zvPostLoadBehaviour {
  ZV_TYPE(zvAwardAchievementsOnEntry, zvPostLoadBehaviour);

 public:
  Ref<zvAvatarDetection> avatarDetection;
  List<Ref<zvAchievementObject>> achievements;

  /// The first locked one; any one once all are unlocked.
  int NextAward() const;
  void OnAvatarEnter(Ref<zvAvatarControllerManager> manager);

 protected:
  void Initialize() override;
};

}  // namespace game
