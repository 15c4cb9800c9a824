/*
 * Registers the four permission flags of a teleport's data as fields.
 */
#include "game/mechanics/travel/teleport_data.h"

namespace game {

ZV_DESCRIBE(zvTeleportData, "zvMechanics") { ZV_FIELDS(allowPlayers, allowNavAgents, allowVehicles, allowBots); }

}  // namespace game
