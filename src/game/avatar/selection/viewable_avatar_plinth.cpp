#include "game/avatar/selection/viewable_avatar_plinth.h"

namespace game {

ZV_DESCRIBE(zvPlinthCameraData, "zvIPACS") { ZV_FIELDS(cameraTarget, viewDist, targetFOV); }

ZV_DESCRIBE(zvViewableAvatarPlinth, "zvIPACS") { ZV_FIELDS(cameraData); }

}  // namespace game
