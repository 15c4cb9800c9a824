#pragma once

#include "game/prelude.h"

namespace game {

/// Drops leaves and rustles when a body passes through a bush, at most once in `minInterval`.
class zvLeafDetection : public Component {
  ZV_TYPE(zvLeafDetection, Component);

 public:
  Ref<SceneObject> particle;  ///< The leaves, made at the body.
  Ref<AudioClip> soundClip;
  float minInterval = 1;  ///< Seconds.
  float lastDrop = -kInfinity;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override { Passing(other); }
  void TriggerEnded(const Ref<Collider>& other) override { Passing(other); }

 private:
  void Passing(const Ref<Collider>& other);
};

}  // namespace game
