#pragma once

#include "game/prelude.h"

namespace game {

class zvItemPickup;
class zvSnowFlakeTimer;
class zvWRAPSCostumeEntry;

/// Raised when the last item is collected.
using zvCollectionReward = Event<>;

/// A timed collection game: the first pickup taken starts the board's clock, the board counts what is left and what
/// was taken, and the last one stops the clock and raises the reward.
class zvItemCollectionReward : public Component {
  ZV_TYPE(zvItemCollectionReward, Component);

 public:
  static inline Static<Ref<zvItemCollectionReward>> s_instance;

  zvCollectionReward onEarnReward;
  int totalItems = 0;
  int collectedItems = 0;
  List<Ref<zvItemPickup>> items;
  Ref<Text> remaining;
  Ref<Text> destroyed;
  int reward = 1;                ///< Not read.
  bool jetpackDetected = false;  ///< Not read.
  bool useTime = true;           ///< The first pickup starts the clock.

  /// The stored one, else the first in the scenes, else one on a new object "zvItemCollectionReward".
  static Ref<zvItemCollectionReward> Instance();
  /// Puts every pickup back, with fresh looks, and the board to 0:00.
  static void Reset();

  Ref<zvSnowFlakeTimer> timer();
  void ResetItems();
  void AddItem(const Ref<zvItemPickup>& item);
  void CollectItem(const Ref<zvItemPickup>& item);
  void UpdateText();

 private:
  Ref<zvSnowFlakeTimer> _timer;
};

/// One pickup of the game, showing one of its looks.
class zvItemPickup : public Component {
  ZV_TYPE(zvItemPickup, Component);

 public:
  static constexpr float kTurnSpeed = 25;  ///< Degrees a second with `autoRotate`.

  bool isCollected = false;
  List<Ref<Renderer>> meshes;  ///< The looks, one shown at a time.
  Ref<zvItemCollectionReward> itemReward;
  Ref<SceneObject> visual;  ///< What turns.
  bool allowRotation = true;
  bool smashOnly = false;           ///< Not read.
  bool broadcastExplosion = false;  ///< Not read.
  bool autoRotate = false;

  void CollectItem();
  void ResetItem();

 protected:
  void Started() override;
  void Frame() override;
};

/// What a collection game hands out, listening to its reward.
class zvItemCollectionRewardComponent : public Component {
  ZV_TYPE(zvItemCollectionRewardComponent, Component);

 public:
  bool unlocked = false;
  bool requireAlert = false;
  Ref<zvItemCollectionReward> reward;
  bool inited = false;

  void Init();
  virtual void Initialize();
  virtual void EarnReward() {}
  virtual void CheckAllUnlocked() {}

 protected:
  void Enabled() override { Init(); }
};

/// A costume item for the collection, with an alert, and the things that show while it is owned.
class zvEarnCostume : public zvItemCollectionRewardComponent {
  ZV_TYPE(zvEarnCostume, zvItemCollectionRewardComponent);

 public:
  static constexpr float kAlertSeconds = 7;

  Ref<zvWRAPSCostumeEntry> costume;
  std::string message = "xmastshirt";
  List<Ref<SceneObject>> content;

  void EarnReward() override;
  void CheckAllUnlocked() override;
  void UnLockContent();
  void LockContent();
  void ThrowAlert(std::string_view alert);
};

/// Marks a thing of a collection in the scene. It does nothing.
class zvItemUnlock : public Component {
  ZV_TYPE(zvItemUnlock, Component);
};

}  // namespace game
