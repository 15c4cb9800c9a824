#include "game/props/faps/faps_identity.h"

namespace game {

ZV_DESCRIBE(zvFAPSIdentity, "zvFAPS") {}

}  // namespace game
