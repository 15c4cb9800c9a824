#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class zvBellToll;
class zvIPACSAvatarMutation;

/// Mutates every eligible bot when its bell is rung, and lifts the mutation once the bell has been quiet for a while.
class zvIPACSForceMutation : public Component {
  ZV_TYPE(zvIPACSForceMutation, Component);

 public:
  static constexpr float kSecondsPerMinute = 60;
  // What paths pay for roads and mud while the town is overrun, and once it is not.
  static constexpr float kOverrunCost = 1;
  static constexpr float kRoadCost = 8;
  static constexpr float kMudCost = 3;

  Ref<zvBellToll> bellToll;  ///< The one on its own object, unless set.
  bool isListening = false;
  Ref<zvIPACSAvatarMutation> mutation;
  float purgeDuration = 6;  ///< Minutes after the last toll.
  Ref<ParticleSystem> smoke;
  bool mutationActive = false;

  zvStopWatch& mutationTime() { return *_mutationTime; }
  void OnBellToll();
  void ApplyMutation();

 protected:
  void Enabled() override;
  void Disabled() override;
  void Frame() override;

 private:
  zvLazyStopWatch _mutationTime;
};

}  // namespace game
