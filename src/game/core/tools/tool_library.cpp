/*
 * Registers the tool catalogue types; only the manager's entry adds fields, a label and a library.
 */
#include "game/core/tools/tool_library.h"

namespace game {

ZV_DESCRIBE(zvToolFile, "zvTools") {}
ZV_DESCRIBE(zvToolIdentity, "zvTools") {}
ZV_DESCRIBE(zvToolLibrary, "zvTools") {}
ZV_DESCRIBE(zvToolLibraryEntry, "zvTools") { ZV_FIELDS(label, library); }

}  // namespace game
