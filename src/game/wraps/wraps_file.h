#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

/// One wearable item of a catalogue.
// TODO(wraps): only declared.
class zvWRAPSFile : public zvLibraryFile {
  ZV_TYPE(zvWRAPSFile, zvLibraryFile);

 public:
  Ref<Material> skin;
};

}  // namespace game
