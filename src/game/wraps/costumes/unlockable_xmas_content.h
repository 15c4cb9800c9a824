#pragma once

#include "game/prelude.h"

namespace game {

class zvCollectableFAPSDisk;
class zvCollectableIdentity;
class zvWRAPSCostumeEntry;

/// The Christmas rewards: 50 bulbs smashed in one run unlock the onesie, and 50 snow kills of the saved world
/// collect the snowman.
class zvUnlockableXmasContent : public Component {
  ZV_TYPE(zvUnlockableXmasContent, Component);

 public:
  static constexpr int32_t kRewardCount = 49;  ///< Above this many bulbs or kills a reward is won.

  /// Bulbs smashed since the program started, by every smashable bulb. Not saved.
  static inline Static<int32_t> smashedBulbs;

  bool onesieUnlocked = false;
  bool snowmanUnlocked = false;
  Ref<zvWRAPSCostumeEntry> xmasOnsie;
  Ref<Material> xmasMaterial;  ///< The onesie's look in the reward.
  Ref<zvCollectableIdentity> snowmanCollectable;
  Ref<zvCollectableFAPSDisk> snowmanCollectableFAPS;  ///< Tells whether the snowman is unlocked.

  void UnlockOnsie();
  void UnlockSnowman();

 protected:
  void Started() override;
  void LateFrame() override;
};

}  // namespace game
