#include "game/npc/dummies/dummy_frog.h"

namespace game {

ZV_DESCRIBE(zvDummyFrog, "zvNPC") {}
ZV_DESCRIBE(zvDummyLimb, "zvNPC") { ZV_OPERATIONS(KillDetection, EnterMouth, ExitMouth); }
ZV_DESCRIBE(zvDummyReceiver, "zvNPC") { ZV_FIELDS(dummy); }

}  // namespace game
