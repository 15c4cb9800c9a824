/*
 * Registers the two permission flags of the teleport settings by name.
 */
#include "game/mechanics/spawning/teleport_data.h"

namespace game {

ZV_DESCRIBE(zvTeleportData, "zvMechanics") { ZV_FIELDS(allowPlayers, allowNavAgents); }

}  // namespace game
