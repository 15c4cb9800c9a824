#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The scene's music, and the way to play a short sound.
// TODO(sound): only declared.
class zvMusicChannelManager : public zvSingleton<zvMusicChannelManager> {
  ZV_TYPE(zvMusicChannelManager, zvSingleton<zvMusicChannelManager>);

 public:
  static void SoundPlayOneTimeSpace(const Vec3& /*position*/, const Ref<AudioClip>& /*clip*/, float /*volume*/ = 1,
                                    float /*pitch*/ = 1) {}
};

}  // namespace game
