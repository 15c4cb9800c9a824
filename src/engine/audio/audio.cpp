/*
 * Advances the playing sounds and hands the device's limited voices to those with the strongest
 * claim. Update first records the time that passed, if the output is a loopback, then advances the
 * sounds, drops those no longer playing and shares out the voices anew. A sound without a voice
 * stays in the list, so it can come in later at the position it has reached.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <span>

#include "engine/app/log.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/playback.h"
#include "engine/object/world.h"

namespace engine {
namespace {

constexpr int kRecordingRate = 44100;

/// Favours a sound that has a voice, so that two of like loudness do not keep taking it from each other.
float ClaimToVoice(const std::shared_ptr<Playback>& playback) {
  // A holder with gain 0.4 claims 0.5, so a newcomer must be louder than 0.5 to overtake it.
  constexpr float kHolderAdvantage = 1.25f;
  return playback->settings.gain * (playback->voice ? kHolderAdvantage : 1);
}

}  // namespace

Audio::Audio(AudioOutput output) { SetOutput(output); }

Audio::~Audio() = default;

void Audio::SetOutput(AudioOutput output) {
  // Voices belong to the device, so they go back before it is destroyed.
  for (const auto& playback : _playbacks) ReleaseVoice(*playback);
  _device.reset();
  if (output == AudioOutput::Speakers) _device = AudioDevice::OpenSpeakers();
  if (output == AudioOutput::Loopback) _device = AudioDevice::OpenLoopback(kRecordingRate);
  _output = _device ? output : AudioOutput::None;
  if (_output != output) LogWarning("There is no sound device, so the game will be silent");
}

Waveform Audio::TakeRecording() {
  return {.samples = std::exchange(_recording, {}), .channels = 2, .sampleRate = kRecordingRate};
}

void Audio::Update(double realSeconds) {
  if (_output == AudioOutput::Loopback) Record(realSeconds);
  for (const auto& playback : _playbacks) {
    playback->Advance(realSeconds);
    if (!playback->IsPlaying()) ReleaseVoice(*playback);
  }
  std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsPlaying(); });
  if (_device && !_playbacks.empty()) AssignVoices();
}

void Audio::Record(double realSeconds) {
  // Carries the fraction over: at 144 frames a second 306.25 samples are due, so 306 are mixed and
  // the quarters add up to an extra one about every fourth frame.
  _samplesDue += realSeconds * kRecordingRate;
  const int samples = static_cast<int>(_samplesDue);
  _samplesDue -= samples;
  _device->Mix(samples, _recording);
}

void Audio::AssignVoices() {
  const List<Ref<AudioListener>> listeners = FindAllInScenes<AudioListener>();
  for (const auto& playback : _playbacks) playback->Hear(listeners);
  std::ranges::stable_sort(_playbacks, std::greater(), ClaimToVoice);

  // After the descending sort the silent sounds are at the end, so the first of them limits how
  // many get a voice.
  const auto silent = std::ranges::find(_playbacks, 0.0f, ClaimToVoice);
  const auto unheard = _playbacks.begin() + std::min<ptrdiff_t>(silent - _playbacks.begin(), AudioDevice::kVoiceCount);
  // Released before any is started, since StartVoice can only take an idle voice and answers null
  // without one.
  for (const auto& playback : std::span(unheard, _playbacks.end())) ReleaseVoice(*playback);
  for (const auto& playback : std::span(_playbacks.begin(), unheard)) {
    if (playback->voice) {
      playback->voice->Apply(playback->settings);
    } else {
      playback->voice = _device->StartVoice(playback->waveform, playback->seconds, playback->settings);
    }
  }
}

void Audio::ReleaseVoice(Playback& playback) {
  Voice* voice = std::exchange(playback.voice, nullptr);
  if (!voice) return;
  // The speakers lag a little behind our time, so a sound that has finished is left to play its last samples.
  if (playback.state == Playback::State::Finished) {
    voice->StopLooping();
  } else {
    voice->Stop();
  }
  _device->ReturnVoice(*voice);
}

}  // namespace engine
