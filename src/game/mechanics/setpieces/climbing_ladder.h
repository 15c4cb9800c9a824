#pragma once

#include "game/mechanics/physics/body_helper.h"
#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;
class zvClimbingSurface;

/// Where a ladder is climbed from and left, and its rungs. Metres, and world space.
struct zvLadderInfo {
  ZV_STRUCT(zvLadderInfo);

  Vec3 startClimbPosition{0};
  Quat startClimbRotation;
  Vec3 exitTopPosition{0};
  Quat exitTopRotation;
  Vec3 exitBottomPosition{0};
  Quat exitBottomRotation;
  int totalRungs = 0;
  float rungGap = 0;
  int excessRungs = 0;  ///< At the top, held but not stood on.
};

/// The body that a climber's controller carries up and down a ladder.
class zvClimbBody : public zvBodyHelper {
  ZV_TYPE(zvClimbBody, zvBodyHelper);
};

/// A ladder: touching its climbing surface puts the avatar on it, at the height where it touched, kept to the rungs.
/// It is measured once, as the world starts, so it must not move.
class zvClimbingLadder : public Component {
  ZV_TYPE(zvClimbingLadder, Component);

 public:
  Ref<SceneObject> exitClimbLocationTop;
  Ref<SceneObject> exitClimbLocationBottom;
  Ref<SceneObject> startClimbLocation;
  Ref<zvClimbingSurface> climbingSurface;  ///< Looked for below the ladder, then below its parent, when empty.
  float rungGap = 0.4f;                    ///< Metres.
  int totalRungs = 25;
  int excess = 5;
  zvLadderInfo ladderInfo;

  void StartClimb(const Ref<zvAvatarControllerManager>& climber);

 protected:
  void Started() override;
};

}  // namespace game
