#include "game/wraps/costumes/wraps_costume_library.h"

#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvWRAPSCostumeFile, "zvWRAPS") { ZV_FIELDS(costume); }
ZV_DESCRIBE(zvWRAPSCostumeLibrary, "zvWRAPS") {}
ZV_DESCRIBE(zvCostumeLibraryEntry, "zvWRAPS") { ZV_FIELDS(label, unlocked, library); }

}  // namespace game
