#pragma once

#include "game/prelude.h"

namespace game {

/// What stands behind one choice of a selector.
struct zvSelectionDataInfo {
  std::string dataString;
  int data = 0;
  Ref<Sprite> image;
};

/// One choice of a selector.
struct vSelectionDisplayData {
  std::string label;
  zvSelectionDataInfo dataInfo;
};

}  // namespace game
