#pragma once

#include "game/prelude.h"

namespace game {

/// Plays clips for a component that need not know how. This base is silent.
class zvPlayClipProxy : public Component {
  ZV_TYPE(zvPlayClipProxy, Component);

 public:
  virtual void PlayAudioClip(const Ref<AudioClip>& /*clip*/) {}
  virtual void PlayAudioClip(const Ref<AudioClip>& /*clip*/, const Vec3& /*position*/) {}
  virtual void PlayAudioClip(const Ref<AudioClip>& /*clip*/, const Vec3& /*position*/, float /*volume*/,
                             float /*pitch*/) {}
};

}  // namespace game
