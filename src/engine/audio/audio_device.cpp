#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/app/log.h"

namespace engine {
namespace {

/// With no sound card, the system's libraries print a screenful of errors, which only a verbose run wants to see.
ALCdevice* OpenDefaultDeviceQuietly() {
  if (IsLogged(LogLevel::Debug)) return alcOpenDevice(nullptr);
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return device;
}

}  // namespace

/// Owns the device, and the context that all other OpenAL calls act on.
struct AudioDevice::Context {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    auto opened = std::make_unique<Context>();
    opened->device = device;
    attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, Voice::kEffectCount, 0});
    opened->context = alcCreateContext(device, attributes.data());
    if (!opened->context || !alcMakeContextCurrent(opened->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
  }

  ~Context() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() { return Context::Open(OpenDefaultDeviceQuietly(), {}); }

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  return Context::Open(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, sampleRate});
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : _context(std::move(context)), _voices(kVoiceCount) {
  alDistanceModel(AL_NONE);  // Distance is part of the gain already, which is how the loudest sounds are chosen.
  for (Voice& voice : _voices) ReturnVoice(voice);
}

AudioDevice::~AudioDevice() {
  _voices.clear();  // A buffer cannot be deleted while a voice holds it.
  for (const auto& [waveform, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

Voice* AudioDevice::StartVoice(const std::shared_ptr<const Waveform>& waveform, float fromSeconds,
                               const VoiceSettings& settings) {
  if (_idleVoices.empty()) return nullptr;
  Voice* voice = _idleVoices.front();
  _idleVoices.pop_front();
  voice->Start(BufferOf(waveform), fromSeconds, settings);
  return voice;
}

void AudioDevice::Mix(int samplesPerChannel, std::vector<int16_t>& stereo) {
  const size_t start = stereo.size();
  stereo.resize(start + 2 * samplesPerChannel);
  alcRenderSamplesSOFT(_context->device, stereo.data() + start, samplesPerChannel);
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<const Waveform>& waveform) {
  unsigned& buffer = _buffers[waveform];
  if (!buffer) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, waveform->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, waveform->samples.data(),
                 waveform->samples.size() * sizeof(int16_t), waveform->sampleRate);
  }
  return buffer;
}

}  // namespace engine
