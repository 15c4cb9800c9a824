#pragma once

#include "game/prelude.h"

namespace game {

/// Times the egg hunt and keeps its score.
class zvEggTimer : public Component {
  ZV_TYPE(zvEggTimer, Component);

 public:
  static constexpr float kHuntSeconds = 35;

  Ref<AudioClip> alarmSound;
  int eggCount = 0;
  float eggStartTime = -kHuntSeconds;  ///< Game seconds; at first as if a hunt had just ended, so none runs.

  /// The scene's, else one on the object "_zvEggTimer", which is made when missing.
  static Ref<zvEggTimer> GetInstance();
  void StartTimer();
  /// Counts a knocked-off egg while the hunt lasts.
  void AddEgg();
  bool CheckFinished() { return GetEggPassed() > 1; }
  /// The fraction of the hunt gone.
  float GetEggPassed();
  /// The alarm, the best score and the total.
  void EndTimer();
};

}  // namespace game
