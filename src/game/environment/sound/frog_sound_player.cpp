/*
 * Turns a frog's actions into one-shot sounds at a given place, some with an effect object beside
 * them. The public methods mostly pick a clip set, a volume, a pitch range and an effect, then end
 * in Play, which draws a clip at random and hands it to the music channel manager. Impact and Fart
 * spawn their effect only after Play has found a clip, so an empty set suppresses both. Started
 * settles from the scene name which set the footsteps use.
 */
#include "game/environment/sound/frog_sound_player.h"

#include "game/core/scenes/scene_navigator.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvFrogSoundPlayer, "zvAudio") {
  ZV_FIELDS(popClips, fartClips, coughfartClips, slipClips, gruntClips, impactClips, footStepClips, snowFootStepClips,
            kickClips, impactExplosion, impactSpaceExplosion, impactWall, fartParticle, bigFartParticle,
            bloodFartParticle, minFartPitch, maxFartPitch, isOnSnow);
  ZV_OPERATIONS(handleKick, handleGrowl, playimpact);
}

namespace {

constexpr std::string_view kSnowScene = "Zubrel_VoverizShire_Xmas";
constexpr float kKickShare = 0.7f;
constexpr float kStepPitchLow = 0.8f, kStepPitchHigh = 1;
constexpr float kGrowlVolume = 0.9f;
constexpr float kGrowlPitchLow = 0.8f, kGrowlPitchHigh = 1.3f;
constexpr int kGrowlSecondsLow = 5, kGrowlSecondsHigh = 11;
constexpr float kSilentImpact = 5;   // Magnitudes up to this are silent,
constexpr float kImpactGain = 0.2f;  // and each unit above adds this much, up to full volume.
constexpr float kImpactEffect = 8, kSpaceImpactEffect = 3, kWallImpactEffect = 3;
constexpr float kImpactPitchLow = 0.8f, kImpactPitchHigh = 1.3f;
constexpr float kImpactVolume = 0.9f;
constexpr float kFartVolume = 0.55f;
constexpr float kBigFartPitchLow = 0.3f, kBigFartPitchHigh = 0.5f;
constexpr float kPopVolume = 0.9f;
constexpr float kSlipVolume = 0.25f;
constexpr float kSlipPitchLow = 0.8f, kSlipPitchHigh = 1.5f;

}  // namespace

void zvFrogSoundPlayer::Started() {
  isOnSnow = zvSceneNavigator::ActiveSceneName() == kSnowScene;
  // Many sounds play at this object's position, so it is put exactly on its parent.
  Owner()->SetLocalPosition(kZero);
}

bool zvFrogSoundPlayer::Play(const List<Ref<AudioClip>>& clips, const Vec3& position, float volume, float pitch) {
  if (clips.IsEmpty()) return false;
  // The whole-number RandomRange leaves out its upper bound, so Count() is never drawn as an
  // index.
  const auto& clip = clips[RandomRange(0, clips.Count())];
  // The manager may drop a sound that is too far from the cameras. True is returned all the same,
  // so an effect can appear without being heard.
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, volume, pitch);
  return true;
}

void zvFrogSoundPlayer::handleKick(float volume) {
  // The volume is clamped before it is scaled, so 0.7 is the loudest kick: a volume of 0.5 gives
  // 0.35, and 3 gives 0.7.
  Play(kickClips, Owner()->Position(), Clamp01(volume) * kKickShare, RandomRange(kStepPitchLow, kStepPitchHigh));
}

void zvFrogSoundPlayer::footStep(float volume) {
  if (isOnSnow) {
    snowFootStep(volume);
  } else {
    Play(footStepClips, Owner()->Position(), volume, RandomRange(kStepPitchLow, kStepPitchHigh));
  }
}

void zvFrogSoundPlayer::snowFootStep(float volume) {
  Play(snowFootStepClips, Owner()->Position(), volume, RandomRange(kStepPitchLow, kStepPitchHigh));
}

void zvFrogSoundPlayer::playGrowl() {
  Play(gruntClips, Owner()->Position(), kGrowlVolume, RandomRange(kGrowlPitchLow, kGrowlPitchHigh));
}

void zvFrogSoundPlayer::handleGrowl() { Start(Growl()); }

Routine zvFrogSoundPlayer::Growl() {
  while (true) {
    playGrowl();
    // The added 1 makes 11 a possible wait, as the upper bound is left out; the waits are whole
    // seconds from 5 to 11.
    co_await Seconds(static_cast<float>(RandomRange(kGrowlSecondsLow, kGrowlSecondsHigh + 1)));
  }
}

// A magnitude of 7.5 gives (7.5 - 5) * 0.2 = 0.5. Below 5 the product is negative and the clamp
// makes it 0.
float zvFrogSoundPlayer::ImpactVolume(float magnitude) { return Clamp01((magnitude - kSilentImpact) * kImpactGain); }

void zvFrogSoundPlayer::Impact(float magnitude, const Vec3& position, const Quat& rotation, float threshold,
                               const Ref<SceneObject>& effect, std::string_view name) {
  // Only an empty clip set ends this early, not a volume of 0. Sound and effect have separate
  // thresholds: at magnitude 4 a space or wall impact is silent, yet still spawns its effect
  // because 4 is above 3.
  if (!Play(impactClips, position, ImpactVolume(magnitude), RandomRange(kImpactPitchLow, kImpactPitchHigh))) return;
  if (magnitude <= threshold || !effect) return;
  if (const auto made = Instantiate(effect, position, rotation)) made->SetName(std::string(name));
}

void zvFrogSoundPlayer::makeImpactSound(float magnitude, const Vec3& position, const Quat& rotation) {
  // The effect needs more than 8, so a magnitude of exactly 8 is heard at volume 0.6 without an
  // explosion.
  Impact(magnitude, position, rotation, kImpactEffect, impactExplosion, "zvFrogSoundPlayer_impact");
}

void zvFrogSoundPlayer::makeImpactSoundSpace(float magnitude, const Vec3& position, const Quat& rotation) {
  Impact(magnitude, position, rotation, kSpaceImpactEffect, impactSpaceExplosion, "zvFrogSoundPlayer_space");
}

void zvFrogSoundPlayer::MakeImpactWall(float magnitude, const Vec3& position, const Quat& rotation) {
  Impact(magnitude, position, rotation, kWallImpactEffect, impactWall, "zvFrogSoundPlayer_wall");
}

void zvFrogSoundPlayer::playimpact() {
  // Has no magnitude to go by, so it uses a fixed volume and spawns no effect.
  Play(impactClips, Owner()->Position(), kImpactVolume, RandomRange(kImpactPitchLow, kImpactPitchHigh));
}

void zvFrogSoundPlayer::Fart(const List<Ref<AudioClip>>& clips, const Ref<SceneObject>& transform, float volume,
                             float pitch, const Ref<SceneObject>& cloud) {
  // Without a transform the sound has nowhere to be, so it is not played.
  if (!transform || !Play(clips, transform->Position(), volume, pitch) || !cloud) return;
  if (const auto made = Instantiate(cloud, transform->Position(), transform->Rotation())) {
    made->SetName("zvFrogSoundPlayer_fart");
  }
}

void zvFrogSoundPlayer::playFart(const Ref<SceneObject>& transform) {
  Fart(fartClips, transform, kFartVolume, RandomRange(minFartPitch, maxFartPitch), fartParticle);
}

void zvFrogSoundPlayer::playBigFart(const Ref<SceneObject>& transform) {
  // Draws from the same clips as the plain fart; the much lower pitch range and the other cloud
  // set it apart.
  Fart(fartClips, transform, kFartVolume, RandomRange(kBigFartPitchLow, kBigFartPitchHigh), bigFartParticle);
}

void zvFrogSoundPlayer::playBloodFart(const Ref<SceneObject>& transform) {
  Fart(fartClips, transform, kFartVolume, RandomRange(minFartPitch, maxFartPitch), bloodFartParticle);
}

void zvFrogSoundPlayer::CoughFart(const Ref<SceneObject>& transform) {
  Fart(coughfartClips, transform, kFartVolume, RandomRange(minFartPitch, maxFartPitch), fartParticle);
}

// The pitch stays at 1 here, and the cloud takes the position and rotation of the head.
void zvFrogSoundPlayer::playHeadPop(const Ref<SceneObject>& head) { Fart(popClips, head, kPopVolume, 1, fartParticle); }

void zvFrogSoundPlayer::playSlipUp() {
  Play(slipClips, Owner()->Position(), kSlipVolume, RandomRange(kSlipPitchLow, kSlipPitchHigh));
}

}  // namespace game
