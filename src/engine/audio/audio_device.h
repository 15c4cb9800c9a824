#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/audio/waveform.h"

namespace engine {

/// An open OpenAL device and the voices that it lends out. There can be only one at a time.
class AudioDevice {
 public:
  static constexpr int kVoiceCount = 32;

  /// Both answer null when the device cannot be had.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
  ~AudioDevice();

  /// Lends out a voice, playing; null when all are taken.
  Voice* StartVoice(const std::shared_ptr<const Waveform>& waveform, float fromSeconds, const VoiceSettings& settings);
  /// Takes a voice back. It is left to ring out, and is the last to be lent again.
  void ReturnVoice(Voice& voice) { _idleVoices.push_back(&voice); }

  /// Has the loopback device mix the next samples, and appends them to `stereo`.
  void Mix(int samplesPerChannel, std::vector<int16_t>& stereo);

 private:
  struct Context;

  explicit AudioDevice(std::unique_ptr<Context> context);
  unsigned BufferOf(const std::shared_ptr<const Waveform>& waveform);

  std::unique_ptr<Context> _context;
  std::deque<Voice> _voices;
  std::deque<Voice*> _idleVoices;
  std::map<std::shared_ptr<const Waveform>, unsigned> _buffers;
};

}  // namespace engine
