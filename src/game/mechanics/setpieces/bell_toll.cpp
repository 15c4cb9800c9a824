#include "game/mechanics/setpieces/bell_toll.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvBellToll, "zvMechanics") {
  ZV_FIELDS(OnBellToll, bell, dongle, soundClip, range, sndCurve, outer, inner);
}

void zvBellToll::PhysicsStep() {
  if (startTime().Seconds() < kQuietSeconds || !bell || !dongle || bell->IsSleeping()) return;
  // Read back in 0..360, so a small swing to the other side counts as far out, as it always has.
  const float swing = std::abs(dongle->LocalEuler().x);
  if (activeDong) {
    if (swing < inner) activeDong = false;
    return;
  }
  if (swing < outer) return;
  activeDong = true;
  OnBellToll();
  if (soundClip)
    zvMusicChannelManager::SoundPlayOneTimeSpace(dongle->Position(), soundClip, kVolume, 1, range, sndCurve);
}

}  // namespace game
