#include "game/weapons/ballistics/shark_jaw_impact_detection.h"

namespace game {

ZV_DESCRIBE(zvSharkJawImpactDetection, "zvBallistics") { ZV_FIELDS(OnImpact, radius); }

}  // namespace game
