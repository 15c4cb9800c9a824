#pragma once

#include "game/prelude.h"

namespace game {

/// What stands behind one choice of a selector.
struct zvSelectionDataInfo {
  ZV_STRUCT(zvSelectionDataInfo);
  std::string dataString;
  int data = 0;
  Ref<Sprite> image;
};

/// One choice of a selector.
struct vSelectionDisplayData {
  ZV_STRUCT(vSelectionDisplayData);
  std::string label;
  zvSelectionDataInfo dataInfo;
};

}  // namespace game
