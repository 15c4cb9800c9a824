#include "game/save/collectables/collectable_repository_count.h"

namespace game {

ZV_DESCRIBE(zvCollectableRepositoryCount, "zvCollectables") {}

}  // namespace game
