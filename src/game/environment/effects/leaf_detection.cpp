/*
 * Spawns leaves at a passing body and plays a rustle at the bush with a random pitch. Entering and
 * leaving share one timer.
 */
#include "game/environment/effects/leaf_detection.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvLeafDetection, "") { ZV_FIELDS(particle, soundClip, minInterval); }

void zvLeafDetection::Passing(const Ref<Collider>& other) {
  // With an interval of 1, entering at 5.0 drops leaves and leaving at 5.6 does not. `lastDrop`
  // starts at minus infinity, so the first passing is never held back.
  if (Clock::Now() - lastDrop < minInterval) return;
  lastDrop = Clock::Now();
  const auto body = other ? other->AttachedBody() : nullptr;
  if (!body) return;
  if (particle) Instantiate(particle, body->Owner()->Position(), Owner()->Rotation())->SetName("zvLeafDetection_Spawn");
  constexpr float kVolume = 0.9f;
  constexpr float kLowestPitch = 0.8f;
  constexpr float kHighestPitch = 1.3f;
  if (soundClip)
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), soundClip, kVolume,
                                                 RandomRange(kLowestPitch, kHighestPitch));
}

}  // namespace game
