/*
 * Plays one effect: particles, optional spawned objects and a sound from Emit, and paint from
 * DrawMark and DrawDrop. Emit runs its three parts in turn and skips empty references in each. The
 * sound has a time limit of its own, so it may stay silent while the particles still fire.
 */
#include "game/environment/effects/emitter_material.h"

#include "engine/audio/audio_clip.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/effects/particle_emitter.h"
#include "game/environment/effects/surface_manager.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvEmitterMaterial, "zvEffects") {
  ZV_FIELDS(sType, paintRenderer, particleEmitters, usePrefabs, useRandomPrefab, particlePrefabs, minSoundInterval);
  ZV_FIELDS(maxSoundVolume, emissionSound, useRandomSound, emissionSounds, maxParticleDrop, minParticleDrop);
}

void zvEmitterMaterial::Emit(const Vec3& position, const Vec3& normal, const Emission& emission) {
  constexpr float kLowestPitch = 0.8f;
  constexpr float kHighestPitch = 1.3f;
  // Drawn once before the loop, so the emitters of one emission all get the same count.
  const int count = particleCount();
  for (const Ref<zvParticleEmitter>& emitter : particleEmitters) {
    if (emitter) emitter->EmitParticleSimple(position, normal, count, emission.color, nullptr, emission.timer);
  }
  if (usePrefabs) SpawnPrefabs(position, FromToRotation(kUp, normal));
  PlaySound(position, maxSoundVolume * emission.intensity, RandomRange(kLowestPitch, kHighestPitch));
}

void zvEmitterMaterial::PlaySound(const Vec3& position, float volume, float pitch) {
  // The result is written back to the field: once fewer than two sounds are found, `emissionSound`
  // stays in use even if the list grows later.
  useRandomSound = useRandomSound && emissionSounds.Count() > 1;
  const Ref<AudioClip> clip = useRandomSound ? emissionSounds[RandomRange(0, emissionSounds.Count())] : emissionSound;
  // A skipped request returns before the watch is restarted, so a burst does not lengthen the
  // silence. With an interval of 0.2, requests at 0, 0.1 and 0.25 seconds play the first and the
  // last.
  if (!clip || (_soundTimer && _soundTimer->Seconds() <= minSoundInterval)) return;
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, volume, pitch);
  zvStopWatch::StartWatch(_soundTimer);
}

// The caller keeps the index and passes it back to join the next mark to its own line, whereas
// DrawDrop keeps its index in the material.
int zvEmitterMaterial::DrawMark(int lastIndex, const Vec3& position, const Vec3& normal, float width, float intensity,
                                std::optional<Color> drawColor) {
  if (!paintRenderer) return lastIndex;
  UseColor(drawColor);
  return paintRenderer->AddMark(position, normal, width, lastIndex, intensity);
}

int zvEmitterMaterial::DrawDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width,
                                float intensity, std::optional<Color> drawColor) {
  if (!paintRenderer) return _lastIndex;
  UseColor(drawColor);
  return _lastIndex = paintRenderer->AddDrop(position, normal, xVect, width, intensity);
}

float zvEmitterMaterial::grip() const { return zvSurfaceManager::GetGrip(sType); }

float zvEmitterMaterial::drag() const { return zvSurfaceManager::GetDrag(sType); }

void zvEmitterMaterial::SpawnPrefabs(const Vec3& position, const Quat& rotation) const {
  // -1 matches no index and stands for no choice. If the chosen slot is empty, nothing is spawned
  // in its place.
  const int chosen = useRandomPrefab ? RandomRange(0, particlePrefabs.Count()) : -1;
  for (int index = 0; index < particlePrefabs.Count(); ++index) {
    if (particlePrefabs[index] && (!useRandomPrefab || index == chosen))
      Instantiate(particlePrefabs[index], position, rotation);
  }
}

// Callers must have checked `paintRenderer` first, and must call this before adding the mark, so
// that the renderer already holds the colour.
void zvEmitterMaterial::UseColor(std::optional<Color> drawColor) const {
  if (!drawColor) return;
  paintRenderer->drawColor = *drawColor;
  paintRenderer->useColor = true;
}

}  // namespace game
