#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

/// The catalogue entry of a tool: a prop that can be made by its asset id.
class zvToolFile : public zvLibraryFile {
  ZV_TYPE(zvToolFile, zvLibraryFile);
};

/// Marks an object as the tool of an asset id.
class zvToolIdentity : public zvLibraryIdentity {
  ZV_TYPE(zvToolIdentity, zvLibraryIdentity);
};

/// A catalogue of tools.
class zvToolLibrary : public zvLibrary<zvToolFile> {
  ZV_TYPE(zvToolLibrary, zvLibrary<zvToolFile>);
};

/// One of the tool manager's catalogues.
struct zvToolLibraryEntry {
  ZV_STRUCT(zvToolLibraryEntry);

  std::string label;
  Ref<zvToolLibrary> library;
};

}  // namespace game
