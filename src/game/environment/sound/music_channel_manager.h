#pragma once

#include "game/core/singleton.h"
#include "game/environment/sound/music_channel.h"
#include "game/prelude.h"

namespace game {

/// A source that one-shot sounds are copied from, with its mixer volume and filters.
struct zvAudioTemplate {
  ZV_STRUCT(zvAudioTemplate);

  std::string name;
  Ref<AudioSource> source;
};

/// A short sound that waits for the manager's next frame.
struct zvSoundOneTimeRequest {
  float volume = 1;  ///< After attenuation.
  std::string templateName;
  Ref<AudioClip> clip;
  float pitch = 1;
};

/// The few sources of one clip, handed out in turn.
struct zvClipPool {
  static constexpr int maxAudio = 5;

  /// A source is shaped by `pattern` only when it is made.
  Ref<AudioSource> Next(const Ref<AudioSource>& pattern);

  Ref<AudioClip> aClip;
  int currentAudio = 0;
  List<Ref<AudioSource>> pool;
};

/// The scene's music, and the way to play a short sound. Of those asked for in one frame, the five loudest are played.
class zvMusicChannelManager : public zvSingleton<zvMusicChannelManager> {
  ZV_TYPE(zvMusicChannelManager, zvSingleton<zvMusicChannelManager>);

 public:
  static constexpr std::string_view kDefaultTemplate = "default";

  List<zvAudioTemplate> audiotemplates;
  List<zvMusicChannel> musicChannels;
  Curve defaultSoundCurve;  ///< Loudness over distance as a share of the range. Without keys it does not fade.
  float defaultRange = 70;
  float musicVolume = 0.9f;
  float ambientVolume = 0.9f;
  bool updateVolumes = true;

  static Ref<zvMusicChannelManager> GetInstance() { return Instance(); }

  // All of these do nothing without a clip, or in a scene without a manager.
  /// Equally loud everywhere.
  static void SoundPlayOneTime(const Ref<AudioClip>& clip, std::string_view templateName = kDefaultTemplate);
  /// Fades with the distance to the nearest camera.
  static void SoundPlayOneTimeSpace(const Vec3& position, const Ref<AudioClip>& clip, float volume = 1, float pitch = 1,
                                    std::string_view templateName = kDefaultTemplate);
  static void SoundPlayOneTimeSpace(const Vec3& position, const Ref<AudioClip>& clip, float volume, float pitch,
                                    float range);
  static void SoundPlayOneTimeSpace(const Vec3& position, const Ref<AudioClip>& clip, float volume, float pitch,
                                    float range, const Curve& curve, std::string_view templateName = kDefaultTemplate);

  /// How much of a sound at `position` reaches the nearest camera, 0 to 1. It is 0 without a manager.
  static float SoundCalculateSpaceVolume(const Vec3& position);
  static float SoundCalculateSpaceVolume(const Vec3& position, float range);
  static float SoundCalculateSpaceVolume(const Vec3& position, float range, const Curve& curve);

  // A whole number is a percentage.
  void SetMusicVolume(float volume) { musicVolume = Clamp01(volume); }
  void SetMusicVolume(int percent) { SetMusicVolume(percent / 100.0f); }
  void SetAmbientVolume(float volume) { ambientVolume = Clamp01(volume); }
  void SetAmbientVolume(int percent) { SetAmbientVolume(percent / 100.0f); }
  /// Does nothing: the player's volumes are the mixer's.
  void SetMasterVolume(float /*volume*/) {}

  /// The index of the last channel of that name, or -1.
  int GetChannelByName(std::string_view name) const;
  // An unknown channel is ignored.
  void AddMusicSource(const Ref<zvMusicSource>& source, int channel);
  void CycleMusic(int channel);
  void FreezeVolumeForExit() { updateVolumes = false; }
  void UnFreezeVolumes() { updateVolumes = true; }

 protected:
  void Init() override;
  void Started() override { Initialize(); }
  void Frame() override;

 private:
  void initializeChannels();
  void ProcessOneTimeRequests();
  void PlaySoundRequest(const zvSoundOneTimeRequest& request);
  Ref<AudioSource> GetAudioSource(const Ref<AudioClip>& clip, std::string_view templateName);
  Ref<AudioSource> GetTemplate(std::string_view name) const;

  OrderedMap<std::string, Ref<AudioSource>> _audioTemplatesByName;
  OrderedMap<std::string, zvClipPool> _clipPools;  ///< By the clip's name.
  List<zvSoundOneTimeRequest> _oneTimeRequests;
};

}  // namespace game
