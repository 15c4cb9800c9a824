/*
 * Counts frames until a sample is long enough, then publishes the average and starts over.
 */
#include "engine/canvas/frame_rate_counter.h"

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"

namespace engine {

ZV_DESCRIBE(FrameRateCounter, "") { ZV_FIELDS(label, sampleTime, _mode); }

void FrameRateCounter::SetMode(FrameRateMode mode) {
  _mode = mode;
  if (label) label->Owner()->SetActive(mode == FrameRateMode::Shown);
}

void FrameRateCounter::Frame() {
  if (_mode == FrameRateMode::Off) return;
  const double now = Clock::RealTime();
  // The first frame only marks the start, as no interval has passed yet.
  if (_sampleStart < 0) {
    _sampleStart = now;
    return;
  }
  ++_frames;
  const double passed = now - _sampleStart;
  // The second test prevents a division by zero when `sampleTime` is 0.
  if (passed < sampleTime || passed <= 0) return;
  // 30 frames in 0.5 seconds give 60 FPS and 16.7 ms.
  _framesPerSecond = static_cast<float>(_frames / passed);
  _frames = 0;
  _sampleStart = now;
  if (label) label->SetText(fmt::format("{:.0f} FPS  {:.1f} ms", _framesPerSecond, 1000 / _framesPerSecond));
}

}  // namespace engine
