#pragma once

#include "engine/object/component.h"
#include "engine/object/enum.h"

namespace engine {

class Text;

/// Whether the counter is seen.
ZV_ENUM(FrameRateMode, Off = 0, Shown = 2);

/// Counts the frames drawn each second and writes the rate, and the time of a frame, into a label over the screen.
class FrameRateCounter : public Component {
  ZV_TYPE(FrameRateCounter, Component);

 public:
  Ref<Text> label;          ///< Its object is active only while the counter is shown.
  float sampleTime = 0.5f;  ///< Real seconds over which the rate is averaged.

  FrameRateMode Mode() const { return _mode; }
  void SetMode(FrameRateMode mode);
  /// Of the last whole sample; 0 before one has passed.
  float FramesPerSecond() const { return _framesPerSecond; }

 protected:
  void Enabled() override { SetMode(_mode); }
  void Frame() override;

 private:
  FrameRateMode _mode = FrameRateMode::Shown;
  float _framesPerSecond = 0;
  int _frames = 0;
  double _sampleStart = -1;
};

}  // namespace engine
