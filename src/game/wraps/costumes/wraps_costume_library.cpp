/*
 * Describes the fields of the catalogue and wardrobe types and holds no other logic; the two
 * library types list no fields of their own here.
 */
#include "game/wraps/costumes/wraps_costume_library.h"

#include "engine/render/sprite.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvWRAPSCostumeFile, "zvWRAPS") { ZV_FIELDS(fileType, costume, fullSprite, closeSprite, useDisplayPrefab); }
ZV_DESCRIBE(zvWRAPSCostumeLibrary, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSUnlockableItemLibrary, "zvWRAPS") {}
ZV_DESCRIBE(zvCostumeLibraryEntry, "zvWRAPS") { ZV_FIELDS(label, unlocked, library); }
ZV_DESCRIBE(zvWardrobeCostumeData, "zvWRAPS") { ZV_FIELDS(libraryEntries, costumeEntries); }

}  // namespace game
