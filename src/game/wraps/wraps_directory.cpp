/*
 * Gathers the libraries named by a directory's entries, in the order of those entries.
 */
#include "game/wraps/wraps_directory.h"

#include "game/wraps/costumes/wraps_costume_library.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_kind_files.h"

namespace game {

ZV_DESCRIBE(zvRigFile, "zvWRAPS") { ZV_FIELDS(fileType); }
ZV_DESCRIBE(zvRigLibrary, "zvWRAPS") { ZV_FIELDS(defaultRig); }
ZV_DESCRIBE(zvWRAPSDirectoryFile, "zvWRAPS") { ZV_FIELDS(entryType, library); }
ZV_DESCRIBE(zvWRAPSDirectory, "zvWRAPS") {
  ZV_FIELDS(hasDefaultFiles, defaultFiles, id, garmentLibrary, anatomyLibrary, accessoryLibrary, rigLibrary,
            costumeLibrary);
}

// Fields such as `garmentLibrary` are not read here; a library is listed only through an entry.
List<Ref<zvWRAPSLibrary>> zvWRAPSDirectory::Libraries() const {
  List<Ref<zvWRAPSLibrary>> libraries;
  for (const Ref<zvWRAPSDirectoryFile>& entry : Files()) {
    // Entries without a library are skipped, so the result holds no nulls and can be shorter than
    // `Files()`.
    if (entry->library) libraries.Add(entry->library);
  }
  return libraries;
}

}  // namespace game
