/*
 * Sweeps a sphere along an impact's direction, pushes the bodies it meets less the farther they
 * are, and plays one sound for them all.
 */
#include "game/environment/effects/impact_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/queries.h"
#include "game/core/singleton.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvImpactAudio, "") { ZV_FIELDS(vol, pitch, clip); }

ZV_DESCRIBE(zvImpact, "") { ZV_FIELDS(pos, dir, radius, range, power, forceMode, particle, audio); }

ZV_DESCRIBE(zvImpactManager, "") {}

Ref<zvImpactManager> zvImpactManager::Instance() { return FindManager<zvImpactManager>({.create = "zvImpactManager"}); }

void zvImpactManager::ProcessImpact(const zvImpact& impact) {
  constexpr float kLeastStrength = 0.1f;
  // Comes before the checks, so an impact without power or range still shows its particle.
  if (impact.particle) Instantiate(impact.particle, impact.pos, LookRotation(impact.dir));
  if (impact.power <= 0 || impact.range <= 0) return;

  float loudness = 0;
  for (const RayHit& hit :
       CastSphereAll(impact.pos - impact.dir * impact.radius, impact.radius, impact.dir, 2 * impact.range)) {
    const bool wasInsideAtStart = hit.distance == 0;
    if (!hit.body || wasInsideAtStart || hit.body->IsKinematic() || hit.body->Owner()->Layer() == LayerByName("Avatar"))
      continue;
    hit.body->WakeUp();
    // At range 2, a hit 0.5 along the sweep gets 0.75 of the force. From about 1.8 on, a body is
    // woken but not pushed.
    const float strength = 1 - hit.distance / impact.range;
    if (strength <= kLeastStrength) continue;
    hit.body->AddForceAtPosition(impact.dir * impact.power * strength, hit.point, impact.forceMode);
    loudness += strength;
  }
  if (loudness > 0)
    zvMusicChannelManager::SoundPlayOneTimeSpace(impact.pos, impact.audio.clip, Clamp01(loudness) * impact.audio.vol,
                                                 impact.audio.pitch);
}

}  // namespace game
