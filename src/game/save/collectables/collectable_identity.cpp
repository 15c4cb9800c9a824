#include "game/save/collectables/collectable_identity.h"

namespace game {

ZV_DESCRIBE(zvCollectableIdentity, "") {}

}  // namespace game
