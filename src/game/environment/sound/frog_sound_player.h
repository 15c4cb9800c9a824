#pragma once

#include "engine/audio/audio_clip.h"
#include "game/prelude.h"

namespace game {

/// Makes a frog's own noises: steps, kicks, grunts, impacts with their effects, farts with their clouds, pops and
/// slips.
///
/// Each noise is one clip drawn from its set and played once where it happens; an empty set makes no noise and no
/// effect.
class zvFrogSoundPlayer : public Component {
  ZV_TYPE(zvFrogSoundPlayer, Component);

 public:
  List<Ref<AudioClip>> popClips;
  List<Ref<AudioClip>> fartClips;  ///< Plain, big and blood farts.
  List<Ref<AudioClip>> coughfartClips;
  List<Ref<AudioClip>> slipClips;
  List<Ref<AudioClip>> gruntClips;
  List<Ref<AudioClip>> impactClips;
  List<Ref<AudioClip>> footStepClips;
  List<Ref<AudioClip>> snowFootStepClips;
  List<Ref<AudioClip>> kickClips;
  Ref<SceneObject> impactExplosion;  ///< Required, as are the other two impact effects.
  Ref<SceneObject> impactSpaceExplosion;
  Ref<SceneObject> impactWall;
  Ref<SceneObject> fartParticle;  ///< Also the cloud of a popped head.
  Ref<SceneObject> bigFartParticle;
  Ref<SceneObject> bloodFartParticle;
  float minFartPitch = 0.8f;
  float maxFartPitch = 1.5f;
  bool isOnSnow = false;  ///< Steps sound of snow.

  void handleKick(float volume);
  void footStep() { footStep(kDefaultStepVolume); }
  void footStep(float volume);
  void snowFootStep(float volume);
  void playGrowl();
  /// Grunts now, and again every 5 to 11 s for as long as the frog lasts.
  void handleGrowl();
  void makeImpactSound(float magnitude, const Vec3& position, const Quat& rotation);
  void makeImpactSoundSpace(float magnitude, const Vec3& position, const Quat& rotation);
  void MakeImpactWall(float magnitude, const Vec3& position, const Quat& rotation);
  void playimpact();
  void playFart(const Ref<SceneObject>& transform);
  void playFart(const Ref<SceneObject>& transform, int /*playerNum*/) { playFart(transform); }
  void playBigFart(const Ref<SceneObject>& transform);
  void playBigFart(const Ref<SceneObject>& transform, int /*playerNum*/) { playBigFart(transform); }
  void playBloodFart(const Ref<SceneObject>& transform);
  void playBloodFart(const Ref<SceneObject>& transform, int /*playerNum*/) { playBloodFart(transform); }
  void CoughFart(const Ref<SceneObject>& transform);
  void CoughFart(const Ref<SceneObject>& transform, int /*playerNum*/) { CoughFart(transform); }
  void playHeadPop(const Ref<SceneObject>& head);
  void playSlipUp();

  /// 0 up to 5, growing to 1 at 10.
  static float ImpactVolume(float magnitude);

 protected:
  void Started() override;

 private:
  static constexpr float kDefaultStepVolume = 0.8f;

  /// Plays one clip of the set; false, with nothing played, for an empty set.
  static bool Play(const List<Ref<AudioClip>>& clips, const Vec3& position, float volume, float pitch);
  void Impact(float magnitude, const Vec3& position, const Quat& rotation, float threshold,
              const Ref<SceneObject>& effect, std::string_view name);
  void Fart(const List<Ref<AudioClip>>& clips, const Ref<SceneObject>& transform, float volume, float pitch,
            const Ref<SceneObject>& cloud);
  Routine Growl();
};

}  // namespace game
