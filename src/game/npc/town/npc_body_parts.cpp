/*
 * Gives an NPC frog three separate parts: sounds for its steps and wobbles, a sway for something
 * it wears, and a record of whether a camera drew it lately. The sway works in two halves, as
 * UpdateAnimationSpeed moves a phase on and Animate turns that phase into angles. The drawn flag
 * is set by the draw callback and runs out only when somebody asks for it.
 */
#include "game/npc/town/npc_body_parts.h"

#include "engine/audio/audio_clip.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvFrogNPCSoundPlayer, "zvNPC") {
  ZV_FIELDS(fartClips, footStepClips, fartParticle, minFartPitch, maxFartPitch);
  ZV_OPERATIONS(footStep, playFart);
}
ZV_DESCRIBE(zvNPCAnimationComponent, "zvNPC") { ZV_FIELDS(animationTransform); }
ZV_DESCRIBE(zvCheckRenderState, "zvNPC") { ZV_FIELDS(renderInterval); }

namespace {

/// The townsfolk's steps and wobbles draw from their own stream, so that a crowd walking changes nothing else.
Random& Chance() {
  static Static<Random> chance{Random(0xF007)};
  return *chance;
}

}  // namespace

// Sounds.

void zvFrogNPCSoundPlayer::Started() {
  // It sits at its parent's origin; an object of its own at a scene's root, such as an NPC's, stays where it stands.
  if (Owner()->Parent()) Owner()->SetLocalPosition(kZero);
}

void zvFrogNPCSoundPlayer::footStep(const Vec3& position, float volume) {
  if (footStepClips.IsEmpty()) return;
  // Relies on the whole-number Range leaving out its upper end, so that Count() is never drawn as
  // an index.
  const auto& clip = footStepClips[Chance().Range(0, footStepClips.Count())];
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, volume, Chance().Range(0.8f, 1.0f));
}

void zvFrogNPCSoundPlayer::playFart(const Ref<SceneObject>& transform) {
  if (!transform) return;
  if (!fartClips.IsEmpty()) {
    const auto& clip = fartClips[Chance().Range(0, fartClips.Count())];
    zvMusicChannelManager::SoundPlayOneTimeSpace(transform->Position(), clip, 0.55f,
                                                 Chance().Range(minFartPitch, maxFartPitch));
  }
  if (fartParticle) Instantiate(fartParticle, transform->Position(), transform->Rotation());
}

// Wobble.

void zvNPCAnimationComponent::Started() {
  // A random starting phase keeps a crowd from swaying in step.
  animPassed = Chance().Range(0.0f, 360.0f);
  if (!animationTransform) animationTransform = Owner();
}

void zvNPCAnimationComponent::UpdateAnimationSpeed(float speed) {
  // At speed 1 this is 250 degrees a second, so a full cycle takes 360 / 250 = 1.44 seconds.
  animPassed += speed * 250 * Clock::Delta();
  if (speed <= 0) {
    isAnimating = false;
    return;
  }
  if (animPassed > 360) animPassed -= 360;
  isAnimating = true;
}

void zvNPCAnimationComponent::Animate() {
  if (!isAnimating || !animationTransform) return;
  const float a = Radians(animPassed);
  // Whole multiples of the phase make the pose at 360 equal that at 0, so the wrap doesn't show.
  // At 45 degrees it is 8, about 21.2 and 0.
  animationTransform->SetLocalEuler({8 * std::sin(2 * a), 30 * std::sin(a), 15 * std::cos(2 * a)});
}

// Visibility.

void zvCheckRenderState::Started() { lastRenderTime = Clock::Now(); }

void zvCheckRenderState::AboutToBeDrawn(const Ref<Camera>& /*camera*/) {
  isRenderable = true;
  lastRenderTime = Clock::Now();
}

// With the interval at 1, a mesh last drawn at 10.0 counts until 11.0. Before its first draw the
// answer is false, even within the interval after Started.
bool zvCheckRenderState::IsRenderableObject() {
  if (Clock::Now() - lastRenderTime > renderInterval) {
    isRenderable = false;
    return false;
  }
  return isRenderable;
}

}  // namespace game
