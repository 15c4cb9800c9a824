#pragma once

#include "engine/canvas/text_renderer.h"
#include "game/core/counters/nads_behaviour.h"
#include "game/prelude.h"
#include "game/props/carried/collectable.h"

namespace game {

namespace zvActivities {

/// A trigger that takes one kind of carried collectable for its award and charges for another: the collectable pays
/// into or takes from its own score pot, and the point shows the points, puffs, sounds and removes it.
class zvSCPCollectionPoint : public Component {
  ZV_TYPE(zvSCPCollectionPoint, Component);

 public:
  bool isCollecting = true;
  Ref<SceneObject> awardDisplay;    ///< Template of the floating points of an award.
  Ref<SceneObject> penaltyDisplay;  ///< Template of the floating points of a penalty.
  Ref<SceneObject> awardLocation;
  Ref<SceneObject> puffLocation;    ///< The collectable's own place when empty.
  Ref<SceneObject> objectParticle;  ///< Template of the puff.
  Ref<AudioClip> depositSound;
  zvInteraction::zvCollectableType collectionType = zvInteraction::zvCollectableType::RUBBISH;
  zvInteraction::zvCollectableType disposeType = zvInteraction::zvCollectableType::POST;
  Ref<SceneObject> targetDispatch;  ///< Told "CollectObject" at every deposit.
  bool checkToiletRoll = false;     ///< Not consulted.

  void CollectObject(const Ref<zvInteraction::zvCollectable>& collectable);
  void DisposeObject(const Ref<zvInteraction::zvCollectable>& collectable);

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void Deposit(const Ref<zvInteraction::zvCollectable>& collectable, bool penalty);
};

/// A board of a counter's world value against 1500: a bar that rises, a bar that grows, and two sprite-digit texts.
class zvSCPTotalizerDisplay : public zvNADSBehaviour {
  ZV_TYPE(zvSCPTotalizerDisplay, zvNADSBehaviour);

 public:
  static constexpr int kTarget = 1500;

  Ref<SceneObject> totalBar;   ///< Rises from `startY` to `maxY`.
  Ref<SceneObject> targetBar;  ///< Marks the height of the target.
  Ref<SceneObject> redBar;     ///< Its local height scale is the share.
  Ref<SceneObject> rewardBar;  ///< Not consulted.
  Ref<TextRenderer> targetTextDisplay;
  Ref<TextRenderer> totalTextDisplay;
  int lastCheck = -1;       ///< The value last shown.
  float startY = 0;         ///< World height of the empty bar, metres.
  float maxY = 0;           ///< World height of the full bar, metres.
  bool isChecking = false;  ///< Not consulted.
  bool levelsSet = false;
  bool ready = false;

  void SetLevels();
  void UpdateDisplay() override;

 protected:
  void LateFrame() override;
};

}  // namespace zvActivities

using zvActivities::zvSCPCollectionPoint;
using zvActivities::zvSCPTotalizerDisplay;

}  // namespace game
