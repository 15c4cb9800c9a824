/*
 * Of these animators only the pig's acts, playing a clip where the body stands as it collapses.
 */
#include "game/npc/creatures/agent_animator.h"

#include "engine/audio/audio_clip.h"
#include "game/core/play_clip_proxy.h"

namespace game {

ZV_DESCRIBE(zvAgentAnimator, "zvNavigation") { ZV_OPERATIONS(ArriveAtLocation, UpdateAnimation, Collapse); }
ZV_DESCRIBE(zvPigAnimator, "zvNavigation") { ZV_FIELDS(collapseSoundClip); }

void zvPigAnimator::Collapse() {
  // The lookup and the seeding run on the first collapse only, even when no proxy is found.
  if (!std::exchange(_lookedUp, true)) {
    playClipProxy = Owner()->Get<zvPlayClipProxy>();
    _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ static_cast<uint64_t>(Serial()));
  }
  if (playClipProxy && collapseSoundClip) {
    playClipProxy->PlayAudioClip(collapseSoundClip, Owner()->Position(), kCollapseVolume, _chance.Range(0.9f, 1.1f));
  }
}

}  // namespace game
