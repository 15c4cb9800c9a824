/*
 * Lets components react to a tool spawner's events: the spawner hands itself over and calls Init,
 * and the audio component then subscribes its sound to onSpawnReady.
 */
#include "game/core/tools/tool_spawner_component.h"

#include "engine/audio/audio_clip.h"
#include "game/core/tools/tool_spawner.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvToolSpawnerComponent, "zvTools") {}

void zvToolSpawnerComponent::Init() {
  // The flag is set before Initialize runs, so a second Init cannot subscribe the same handler
  // twice.
  if (!std::exchange(inited, true)) Initialize();
}

ZV_DESCRIBE(zvAudioToolSpawnerComponent, "zvTools") { ZV_FIELDS(spawnReadySound); }

void zvAudioToolSpawnerComponent::Initialize() { toolSpawner->onSpawnReady.Add(this, &Self::PlayReadySound); }

void zvAudioToolSpawnerComponent::PlayReadySound() {
  constexpr float kVolume = 0.5f;
  constexpr float kPitch = 1;
  if (spawnReadySound)
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), spawnReadySound, kVolume, kPitch);
}

}  // namespace game
