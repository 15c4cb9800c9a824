#include "game/npc/bots/meds_cognition.h"

namespace game {

ZV_DESCRIBE(zvMEDSCognition, "zvMEDS") {}

}  // namespace game
