#pragma once

#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"

namespace game {

/// Draws a track under a rolling body, such as a wheel or a roller, while it touches the ground: narrow when it rolls
/// straight and wide when it slides sideways.
class zvTrackRenderer : public Component {
  ZV_TYPE(zvTrackRenderer, Component);

 public:
  zvEmitterRef EmitterRef;  ///< The effect whose paint renderer takes the marks.
  LayerMask trailLayers;
  int lastMark = -1;
  Ref<RigidBody> body;  ///< Whose speed drives the marks.
  float intensity = 0;  ///< 0 to 0.4.
  bool isGrounded = false;

  /// Whether the last frame found ground within 0.2 m.
  bool IsGrounded() const { return isGrounded; }

 protected:
  void Frame() override;
};

}  // namespace game
