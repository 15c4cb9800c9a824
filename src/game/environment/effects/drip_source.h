#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The spout of a container that pours a line of liquid, marking what it hits. Does nothing yet.
// TODO(drip source): the pouring itself; only what a pour item calls is declared.
class zvDripSource : public Component {
  ZV_TYPE(zvDripSource, Component);

 public:
  /// The share of the container still full; 1 for one that never runs dry. Does nothing yet: always full.
  float GetVolume() {
    LogNotBuilt("zvDripSource.GetVolume");
    return 1;
  }
  // TODO(drips): the tap only keeps its state; nothing pours from it yet.
  void OpenTap() {
    LogNotBuilt("zvDripSource.OpenTap");
    tapOpen = true;
  }
  void CloseTap() {
    LogNotBuilt("zvDripSource.CloseTap");
    tapOpen = false;
  }
  bool IsTapOpen() const { return tapOpen; }

 private:
  bool tapOpen = false;
};

}  // namespace game
