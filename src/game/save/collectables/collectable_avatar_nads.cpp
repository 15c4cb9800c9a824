#include "game/save/collectables/collectable_avatar_nads.h"

namespace game {

ZV_DESCRIBE(zvCollectableAvatarNADS, "") {}

}  // namespace game
