#pragma once

#include <memory>
#include <vector>

#include "engine/audio/waveform.h"
#include "engine/object/service.h"

namespace engine {

class AudioDevice;
struct Playback;

enum class AudioOutput {
  None,      ///< Sounds only keep time.
  Speakers,  ///< Falls back to None when there is no sound device.
  Loopback,  ///< Mixed into memory in step with the frames, for `TakeRecording`.
};

/// Keeps the time of everything that is playing, and gives the device's voices to the loudest of it.
class Audio : public Service<Audio> {
 public:
  explicit Audio(AudioOutput output);
  ~Audio();

  /// What is playing carries on through the new output.
  void SetOutput(AudioOutput output);
  /// The stereo sound that the loopback output has mixed since the last call.
  Waveform TakeRecording();

  /// For `AudioSource`.
  void Add(std::shared_ptr<Playback> playback) { _playbacks.push_back(std::move(playback)); }
  /// Once a frame, after everything has moved.
  void Update(double realSeconds);

 private:
  void Record(double realSeconds);
  void AssignVoices();
  void ReleaseVoice(Playback& playback);

  AudioOutput _output = AudioOutput::None;
  std::unique_ptr<AudioDevice> _device;
  std::vector<std::shared_ptr<Playback>> _playbacks;
  std::vector<int16_t> _recording;
  double _samplesDue = 0;
};

}  // namespace engine
