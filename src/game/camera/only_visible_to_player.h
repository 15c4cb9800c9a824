#pragma once

#include "game/prelude.h"

namespace game {

/// Shows an object only to the cameras of the listed players, camera by camera, and can turn it to face each of them.
class zvOnlyVisibleToPlayer : public Component {
  ZV_TYPE(zvOnlyVisibleToPlayer, Component);

 public:
  List<int> playerNumList;   ///< Identities of the players who see it; empty hides it from all.
  float lastRenderTime = 0;  ///< Seconds of game time at start.
  bool isVisible = true;
  Ref<SceneObject> targetTransform;  ///< Shown or hidden by its scale; its own object by default.
  bool pointAtCam = false;
  Ref<SceneObject> pointAtTransform;  ///< Turned to each camera that sees it; `targetTransform` by default.

  void AddPlayerVisibility(int playerNum);
  void RemovePlayerVisibility(int playerNum);
  void VisibleToCam();
  void NotVisibleToCam();

 protected:
  void Started() override;
  void AboutToBeDrawn(const Ref<Camera>& camera) override;
};

}  // namespace game
