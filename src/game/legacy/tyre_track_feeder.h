#pragma once

#include "game/prelude.h"

namespace game {

class TyreTrack;

/// Feeds a tyre track from a wheel: the point under the wheel and its axle in every frame while it touches the ground,
/// and a closed draw whenever it leaves it.
class zvTyreTrackFeeder : public Component {
  ZV_TYPE(zvTyreTrackFeeder, Component);

 public:
  Ref<TyreTrack> track;  ///< On an object of its own, which the wheel does not carry.
  LayerMask groundLayers;
  float reach = 0.5f;  ///< Metres below the feeder within which the wheel counts as on the ground.

 protected:
  void Frame() override;
};

}  // namespace game
