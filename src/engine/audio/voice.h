#pragma once

#include <array>

#include "engine/audio/voice_settings.h"

namespace engine {

/// One of the device's few channels, with its own filter and effects. It lives within its AudioDevice's life.
class Voice {
 public:
  static constexpr int kEffectCount = 4;

  Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Start(unsigned buffer, float fromSeconds, const VoiceSettings& settings);
  void Apply(const VoiceSettings& settings);
  void Stop();
  void StopLooping();

 private:
  /// An effect that the voice is sent through; made when first needed, since even an idle one takes mixing time.
  struct Send {
    unsigned effect = 0;
    unsigned slot = 0;
  };

  void ApplyEffects(const SoundEffects& effects);
  void ApplyFilter(const SoundEffects& effects);
  template <class Effect>
  void ApplySend(int index, const std::optional<Effect>& effect);
  void CloseSend(int index);

  unsigned _source = 0;
  unsigned _filter = 0;
  std::array<Send, kEffectCount> _sends;
  SoundEffects _effects;
};

}  // namespace engine
