#pragma once

#include <unordered_map>

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// Reports a player's frog that walks into its trigger on its feet: once as it comes in, and again only after every
/// part of it has been out of the trigger for a moment.
class zvTriggerFrogDetection : public Component {
  ZV_TYPE(zvTriggerFrogDetection, Component);

 public:
  /// Seconds without a touch after which a frog counts as gone, longer than a physics step.
  static constexpr float kGoneAfter = 0.1f;

  Event<Ref<zvFrogPlayer>> onFrogEnter;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override { Touched(other, true); }
  void TriggerStayed(const Ref<Collider>& other) override { Touched(other, false); }

 private:
  void Touched(const Ref<Collider>& other, bool began);

  /// When some part of each frog inside last touched the trigger, in engine seconds.
  std::unordered_map<Ref<zvFrogPlayer>, float> _lastTouched;
};

}  // namespace game
