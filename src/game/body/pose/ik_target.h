#pragma once

#include "engine/animation/biped_ik.h"
#include "game/prelude.h"

namespace game {

/// A joint whose direction of bending can be steered.
ZV_ENUM(zvIKBendGoal, LEFTELBOW, RIGHTELBOW, LEFTKNEE, RIGHTKNEE);

/// A pose to be reached, and how strongly.
struct zvIKGoal {
  Ref<SceneObject> target;
  float weight = 1;
};

/// A goal for a hand, a foot or another effector.
struct zvIKTarget : zvIKGoal {
  ZV_STRUCT(zvIKTarget);
  EffectorKind effector = EffectorKind::Body;
};

/// A goal for an elbow or a knee.
struct zvIKBendGoalTarget : zvIKGoal {
  ZV_STRUCT(zvIKBendGoalTarget);
  zvIKBendGoal bendGoal = zvIKBendGoal::LEFTELBOW;
};

}  // namespace game
