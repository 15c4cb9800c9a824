#pragma once

#include <memory>

#include "engine/audio/waveform.h"
#include "engine/object/object.h"

namespace engine {

/// A sound, loaded from a WAV file below `sounds/`.
class AudioClip : public Asset {
  ZV_TYPE(AudioClip, Asset);

 public:
  /// Seconds at pitch 1.
  float Length() const { return _waveform->Seconds(); }

  /// Shared, so that a sound outlasts the clip being changed or destroyed.
  const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }
  void SetWaveform(Waveform waveform) { _waveform = std::make_shared<Waveform>(std::move(waveform)); }

 private:
  std::shared_ptr<const Waveform> _waveform = std::make_shared<Waveform>();
};

}  // namespace engine
