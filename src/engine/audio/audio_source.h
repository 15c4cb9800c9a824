#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace engine {

class AudioMixer;
struct Playback;

/// Plays one clip at a time, in real time whatever the game's time scale. Fields may change while it plays.
class AudioSource : public Component {
  ZV_TYPE(AudioSource, Component);

 public:
  Ref<AudioClip> clip;  ///< Taken at the next Play.
  float volume = 1;     ///< 0 to 1.
  float pitch = 1;      ///< Also the speed: 2 is an octave up and half as long.
  bool loop = false;
  bool mute = false;  ///< It plays on, unheard.
  bool playOnEnable = false;

  float spatialBlend = 0;   ///< 0 sounds the same everywhere; 1 comes from the object's position.
  float minDistance = 1;    ///< Metres within which a positional sound is at full volume.
  float maxDistance = 100;  ///< Metres at which it has faded to nothing.

  Ref<AudioMixer> mixer;
  std::string mixerVolume;  ///< Which of the mixer's volumes applies.

  /// Starts from the beginning, also when playing. Stays silent without a clip, or when disabled or inactive.
  void Play();
  void Stop();
  /// True from Play to the clip's end, whether or not anything can be heard.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when not playing.
  float Time() const;

 protected:
  void Enabled() override;
  void Disabled() override { Stop(); }

 private:
  std::shared_ptr<Playback> _playback;
};

}  // namespace engine
