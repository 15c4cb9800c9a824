#pragma once

#include "game/prelude.h"

namespace game {

/// A flame that lights what lies within its reach for a while, burns on without spreading, and then goes.
class zvFireObject : public Component {
  ZV_TYPE(zvFireObject, Component);

 public:
  bool useDefaultFireLayers = true;  ///< Looks on the fire manager's layers rather than on `flammableLayers`.
  LayerMask flammableLayers;
  bool onFire = false;
  float flameDuration = 6.1f;  ///< Seconds from lighting to going out.
  float checkDuration = 4.1f;  ///< Seconds from lighting during which it spreads.
  float startTime = 0;         ///< Game time it was lit.
  float intervalRange = 1;     ///< Seconds added at random to `minInterval` between spreads.
  float minInterval = 0.5f;
  float rRange = 0.5f;  ///< Metres round it that it lights.
  bool canSpread = true;
  bool isFinished = false;

  /// Starts it burning, unless it already is.
  void Ignite();
  /// Lights what is in reach now.
  void CheckIgnite();

 protected:
  void Created() override;
  void Started() override { Ignite(); }
  void Disabled() override;

 private:
  Routine Burn();

  Random _chance;  ///< Its own, so that a flame burning somewhere never changes what else chance decides.
};

}  // namespace game
