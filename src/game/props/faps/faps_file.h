#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

/// One spawnable item of a catalogue.
// TODO(props): only declared.
class zvFAPSFile : public zvLibraryFile {
  ZV_TYPE(zvFAPSFile, zvLibraryFile);

 public:
  Ref<Material> FloppyDiskMaterial;
};

}  // namespace game
