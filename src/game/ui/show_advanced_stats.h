#pragma once

#include "game/prelude.h"

namespace engine {
class FrameRateCounter;
}  // namespace engine

namespace game {

/// Shows the frame-rate counter when the "show stats" setting is on, as it is when the scene starts.
class zvShowAdvancedStats : public Component {
  ZV_TYPE(zvShowAdvancedStats, Component);

 public:
  bool show_stats = false;
  Ref<FrameRateCounter> FPSCounter;

 protected:
  void Enabled() override;
};

}  // namespace game
