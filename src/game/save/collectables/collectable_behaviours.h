#pragma once

#include "game/core/stop_watch.h"
#include "game/core/tween.h"
#include "game/prelude.h"
#include "game/save/collectables/collectable_component.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvNADSObject;
class zvAvatar;
class zvAvatarControllerManager;
class zvAvatarDetection;

/// Looks for a receptacle that would take its collectable, once that is collected.
class zvCollectableAddToRepository : public zvCollectableComponent {
  ZV_TYPE(zvCollectableAddToRepository, zvCollectableComponent);

 public:
  bool inRepository = false;
  bool isSeeking = false;

  void OnCollectObject() override { SeekRepository(); }
  void OnResolveObject() override;
  void SeekRepository();

 private:
  Routine FindRepository(float delay);
};

/// Remembers its collectable as unlocked, and puts it back into a receptacle when the world loads.
class zvCollectableSavedItem : public zvCollectableComponent {
  ZV_TYPE(zvCollectableSavedItem, zvCollectableComponent);

 public:
  bool isWaitingForRepository = false;

  void OnCollectObject() override;
  void OnResolveObject() override;
  void SeekRepository();

 private:
  Routine WaitForRepository();
};

/// Glides its collectable into the place that a receptacle gave it, then removes it.
class zvCollectableRemoveAtPlacement : public zvCollectableComponent {
  ZV_TYPE(zvCollectableRemoveAtPlacement, zvCollectableComponent);

 public:
  Vec3 targetPos{0};
  Quat targetRot = kIdentity;
  Vec3 targetScale = kOne;
  float removeTime = 0.4f;  ///< Seconds of the glide.
  zvTweenMode tweenMode = zvTweenMode::None;
  bool isAnimating = false;

  zvStopWatch& dropTimer() { return *_dropTimer; }
  void EndComponent() override;
  void OnCollectObject() override;
  void RemoveCollectable();

 private:
  Routine AnimationAway();

  zvLazyStopWatch _dropTimer;
};

/// Removes or hides its collectable once collected.
class zvCollectableRemoveOnCollect : public zvCollectableComponent {
  ZV_TYPE(zvCollectableRemoveOnCollect, zvCollectableComponent);

 public:
  bool hideOnly = false;

  void OnPostCollectObject() override;
};

/// Snaps its collectable at once into the place that a receptacle gave it, out of any hand.
class zvCollectableSetToPlacement : public zvCollectableComponent {
  ZV_TYPE(zvCollectableSetToPlacement, zvCollectableComponent);

 public:
  bool isImmediate = true;

  void OnCollectObject() override;
};

/// Plays a sound when its collectable is collected.
class zvCollectableSoundOnCollect : public zvCollectableComponent {
  ZV_TYPE(zvCollectableSoundOnCollect, zvCollectableComponent);

 public:
  Ref<AudioClip> sound;

  void OnCollectObject() override;
};

/// A reaction that does nothing, to start a new one from.
class zvCollectableTemplate : public zvCollectableComponent {
  ZV_TYPE(zvCollectableTemplate, zvCollectableComponent);
};

/// Pays a named counter when its collectable is collected, once, perhaps only for some kinds of receptacle.
class zvCollectableNADS : public zvCollectableComponent {
  ZV_TYPE(zvCollectableNADS, zvCollectableComponent);

 public:
  int nadsValue = 1;
  Ref<zvNADSObject> nads;
  bool checkRepoType = false;  ///< Pay only for the receptacles listed below.
  List<zvRepositoryType> rewardRepos;
  List<zvRepositoryType> penaltyRepos;  ///< These take the value off.
  bool deposited = false;

  void OnCollectObject() override;
  virtual void CollectNADS(const Ref<zvAvatar>& avatar);
  void ForceDeposited() { deposited = true; }
};

/// A collectable that shots can reach; it tells its listeners, and collects nothing by itself.
class zvCollectableCollectOnShoot : public zvCollectableComponent, public zvIBallistics {
  ZV_TYPE(zvCollectableCollectOnShoot, zvCollectableComponent);

 public:
  using zvAvatarDetectionEvent = Event<const Ref<zvAvatar>&>;

  zvAvatarDetectionEvent OnShot;

  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  std::string GetImpactName() override { return "blood"; }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  Ref<zvObject> obj() override;
};

/// Listens to an avatar detection volume, and so far does nothing with what it hears.
class zvCollectableAvatarDetection : public Component {
  ZV_TYPE(zvCollectableAvatarDetection, Component);

 public:
  Ref<zvCollectableIdentity> collectable;
  Ref<zvAvatarDetection> avatarDetection;
  bool inited = false;

  void Init();
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager);
  void ApplyToAvatar(const Ref<zvAvatar>& /*avatar*/) {}

 protected:
  void Enabled() override { Init(); }
};

/// Collects its collectable when a player's creature of one kind touches it.
class zvCollectableBodyCollect : public Component {
  ZV_TYPE(zvCollectableBodyCollect, Component);

 public:
  Ref<zvCollectableIdentity> collectable;
  zvCreatureType targetCreatureType = zvCreatureType::FROG;

  void ProcessCollision(const Ref<RigidBody>& body);

 protected:
  void Enabled() override;
  void CollisionBegan(const Collision& collision) override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// Gives a collectable one of its looks and a random heading.
class zvCollectableCustomizer : public Component {
  ZV_TYPE(zvCollectableCustomizer, Component);

 public:
  List<Ref<Renderer>> meshes;
  Ref<SceneObject> visual;

 protected:
  void Started() override;
};

}  // namespace game
