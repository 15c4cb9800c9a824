#pragma once

#include <memory>

#include "engine/audio/voice_settings.h"
#include "engine/audio/waveform.h"
#include "engine/object/list.h"
#include "engine/object/ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class Voice;

/// One run of a source through a clip. It keeps its own time, and has a voice only while it is among the loudest.
struct Playback {
  enum class State { Starting, Playing, Finished, Stopped };

  Ref<AudioSource> source;
  std::shared_ptr<const Waveform> waveform;
  State state = State::Starting;
  double seconds = 0;  ///< Into the clip.
  VoiceSettings settings = {};
  Voice* voice = nullptr;

  bool IsPlaying() const { return state == State::Starting || state == State::Playing; }
  void Advance(double realSeconds);
  /// Brings `settings` up to date with the source, its filters and its mixer.
  void Hear(const List<Ref<AudioListener>>& listeners);
};

}  // namespace engine
