/*
 * Copies the anatomy ids and appends garments, then accessories, so the definition's own lists
 * stay unchanged.
 */
#include "game/wraps/wraps_definition.h"

namespace game {

ZV_DESCRIBE(zvWRAPSDefinition, "zvWRAPS") { ZV_FIELDS(creatureType, anatomy, garments, accessories); }

List<std::string> zvWRAPSDefinition::AllWRAPSIDs() const {
  List<std::string> ids = anatomy;
  ids.AddAll(garments);
  ids.AddAll(accessories);
  return ids;
}

}  // namespace game
