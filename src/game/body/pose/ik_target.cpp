/*
 * Lists the fields that describe the two kinds of IK goal.
 */
#include "game/body/pose/ik_target.h"

namespace game {

ZV_DESCRIBE(zvIKTarget, "") { ZV_FIELDS(target, weight, effector); }
ZV_DESCRIBE(zvIKBendGoalTarget, "") { ZV_FIELDS(target, weight, bendGoal); }

}  // namespace game
