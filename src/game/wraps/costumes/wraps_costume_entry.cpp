#include "game/wraps/costumes/wraps_costume_entry.h"

#include "game/save/saved_information.h"

namespace game {

ZV_DESCRIBE(zvWRAPSCostumeEntry, "zvWRAPS") { ZV_FIELDS(assetId); }
ZV_DESCRIBE(zvWRAPSLegacyCostume, "zvWRAPS") { ZV_FIELDS(legacyId); }
ZV_DESCRIBE(zvWRAPSLegacyAccessory, "zvWRAPS") { ZV_FIELDS(legacyId); }
ZV_DESCRIBE(zvWRAPSDeathCostume, "zvWRAPS") {}

void zvWRAPSCostumeEntry::UnlockCostume() { zvSavedInformation::UnlockCostumeItemById(assetId); }

}  // namespace game
