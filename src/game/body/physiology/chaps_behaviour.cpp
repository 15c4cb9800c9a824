#include "game/body/physiology/chaps_behaviour.h"

namespace game {

ZV_DESCRIBE(zvCHAPSBehaviour, "zvCHAPS") {}

}  // namespace game
