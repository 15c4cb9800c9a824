#pragma once

#include "game/core/counters/nads_behaviour.h"
#include "game/prelude.h"
#include "game/props/carried/collectable.h"

namespace engine {
class Collider;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class zvAchievementObject;
class zvAvatar;
class zvAvatarController;
namespace zvDepreciated {
class zvPinHoleTransition;
}
using zvDepreciated::zvPinHoleTransition;
class zvRocketFuelTotalizerDisplay;

/// A hopper that takes carried collectables of one kind dropped into its trigger: it rewards each with floating points
/// and a puff, removes it, adds its award to the gauge's counter and refreshes the gauge.
class zvRocketFuelCollectionPoint : public Component {
  ZV_TYPE(zvRocketFuelCollectionPoint, Component);

 public:
  bool isCollecting = true;
  Ref<SceneObject> awardDisplay;  ///< Template of the floating points, copied at `awardLocation`.
  Ref<SceneObject> awardLocation;
  Ref<SceneObject> puffLocation;    ///< The collectable's own place when empty.
  Ref<SceneObject> objectParticle;  ///< Template of the puff.
  Ref<AudioClip> depositSound;
  zvInteraction::zvCollectableType collectionType = zvInteraction::zvCollectableType::RUBBISH;
  Ref<zvRocketFuelTotalizerDisplay> rocketFuelDisplay;

  void CollectObject(const Ref<zvInteraction::zvCollectable>& collectable);

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// The fuel gauge: a bar as tall as the share of its counter that is full, which unlocks an achievement when full.
class zvRocketFuelTotalizerDisplay : public zvNADSBehaviour {
  ZV_TYPE(zvRocketFuelTotalizerDisplay, zvNADSBehaviour);

 public:
  static constexpr float kLowestBar = 0.03f;  ///< The bar's height scale at an empty counter.

  Ref<SceneObject> totalBar;  ///< Its local y scale is the share.
  int lastCheck = -1;         ///< The value last shown.
  Ref<zvAchievementObject> completionAchievement;
  bool ready = false;
  bool levelsSet = false;

  void SetLevels() { levelsSet = true; }
  void UpdateDisplay() override;

 protected:
  void LateFrame() override;
};

/// The toilet that takes its visitor home once the rocket is fuelled: with the counter full it keeps its visitor,
/// plays the success sound and starts the pin-hole; short of full it plays the fail sound.
class zvRocketExitPortaloo : public zvNADSBehaviour {
  ZV_TYPE(zvRocketExitPortaloo, zvNADSBehaviour);

 public:
  Ref<AudioClip> failSound;
  Ref<AudioClip> successSound;
  Ref<zvPinHoleTransition> pinholeTransition;
  Ref<zvAvatarController> _avatarController;  ///< On its own object, found on first use.
  bool ready = false;

  Ref<zvAvatarController> avatarController();
  bool hasAvatarController() { return static_cast<bool>(avatarController()); }
  bool isAvailable();

  void UpdateDisplay() override;
  void PlayerEnter(const Ref<zvAvatar>& avatar);
  void PlayerExit(const Ref<zvAvatar>& avatar);

 protected:
  void Started() override;
  void LateFrame() override;
};

/// A box that shows a cat inside once a cat collectable is dropped into it. It holds one.
class zvPussyBoxController : public Component {
  ZV_TYPE(zvPussyBoxController, Component);

 public:
  Ref<SkinnedMeshRenderer> catRenderer;
  Ref<MeshRenderer> door;
  bool hasCat = false;

  void SetEmpty();
  void SetFull();

 protected:
  void Started() override { SetEmpty(); }
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// The settings of the cat rocket; nothing acts on them.
class zvActivateCatRocket : public Component {
  ZV_TYPE(zvActivateCatRocket, Component);

 public:
  Ref<AudioClip> rocketSound;
  Ref<RigidBody> rocketBody;
  bool activatedAnim = false;
  float mult = 1;
};

}  // namespace game
