#pragma once

#include "game/core/objects/interactive_object.h"
#include "game/prelude.h"

namespace game::zvInteraction {

/// A pad in the floor that a frog presses by stepping on it: it sinks with a click and tells its targets.
class zvSwitchPadDetection : public zvInteractiveObject {
  ZV_TYPE(zvSwitchPadDetection, zvInteractiveObject);

 public:
  bool onlyReactToLayer = false;
  LayerMask layerMask;
  bool onlyByPlayerFrog = true;
  Vec3 deActiveLoc;                   ///< Where the pad rests while up.
  float switchDepth = 0.18f;          ///< Metres that the pad sinks.
  Ref<SceneObject> movableComponent;  ///< The pad that sinks.
  Vec3 activeLoc;
  bool switchActivated = false;
  List<Ref<SceneObject>> switchTargets;  ///< Told "ActivateBySwitch" on a press.
  Ref<AudioSource> audioSource;
  Ref<AudioClip> clickSound;
  float activeTime = 0;  ///< Engine seconds of the last press.

  void Initialize() override;
  void ActivateSwitch() override;
  void ResetSwitch();

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// One of the things a switch pad spawns or reveals.
struct zvSpawnItem {
  ZV_STRUCT(zvSpawnItem);

  Vec3 loc;
  Quat rot;
  Ref<SceneObject> prefab;  ///< The template copied.
};

/// Reveals a container of things when its pad is pressed, then makes new ones at each later press. Once all are gone
/// the pad springs back.
class zvSpawnBySwitch : public Component {
  ZV_TYPE(zvSpawnBySwitch, Component);

 public:
  static constexpr float kResetDelay = 2;  ///< Seconds after a press before the pad may spring back.

  List<Ref<SceneObject>> usedPrefabs;  ///< Matched by name to what the container holds.
  Ref<SceneObject> container;
  List<zvSpawnItem> respawn;
  bool isFirstSpawn = true;
  Ref<zvSwitchPadDetection> switchController;
  bool switchActivated = false;
  float activeTime = 0;  ///< Engine seconds.
  bool reActivateSwitchOnDestroyed = true;
  bool fixOnActivation = false;  ///< Everything it shows is held in place by a joint.
  bool fixSolid = false;         ///< Those joints never break.

  void ActivateBySwitch();

 protected:
  void Started() override;
  void Frame() override;
};

/// Passes a pad's contacts on to it; they do nothing.
class zvSwitchCollisionPassUpwards : public Component {
  ZV_TYPE(zvSwitchCollisionPassUpwards, Component);

 public:
  Ref<zvSwitchPadDetection> target;  ///< Its parent's pad when empty.

 protected:
  void Started() override;
};

/// A switch that a frog uses, standing for the interactive objects of its switches.
class zvFrogActivateSwitch : public zvInteractiveObject {
  ZV_TYPE(zvFrogActivateSwitch, zvInteractiveObject);

 public:
  List<Ref<SceneObject>> switches;
  bool inUse = false;
  float useTime = 10;  ///< Seconds in use.
  bool isBroken = false;
  List<Ref<zvInteractiveObject>> interactiveObjects;

  void Initialize() override;
  /// A full trophy cabinet mends it.
  void ActivateByTrophy() { isBroken = false; }
  Routine RemoveUse();

 protected:
  void Started() override;
};

}  // namespace game::zvInteraction
