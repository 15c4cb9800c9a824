#pragma once

#include "game/frog/player/placement_behaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// A telescope that a frog steps into: the player's stick swings its turret and tilts its barrel, within limits of
/// the angles it had at the start.
class zvTelescopeController : public zvPlacementBehaviour {
  ZV_TYPE(zvTelescopeController, zvPlacementBehaviour);

 public:
  static constexpr float kDegreesPerSecond = 10;  ///< At full stick.

  Ref<zvFrogPlacement> hostPlacement;
  int playerNum = 1;
  bool checkPassengers = false;  ///< It holds more than one frog placement.
  bool flipSteering = false;     ///< Stick right turns it left.
  Ref<SceneObject> turret;       ///< Turns about its local y.
  Ref<SceneObject> elevation;    ///< Tilts about its local x.
  Ref<Camera> teleScope;
  float rotationRange = 30;  ///< Degrees either side of the start.
  float minElevation = -30;  ///< Degrees from the start.
  float maxElevation = 30;
  float minFov = 10;  ///< Degrees; not applied.
  float maxFov = 30;
  float startTurretRotation = 0;  ///< Degrees.
  float displaceRotation = 0;
  float displaceElevation = 0;
  float startElevation = 0;
  float startZoom = 20;  ///< Degrees of view.
  bool isExploded = false;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivateControls() { isControlled = false; }
  /// Whether any frog was let go.
  bool ReleasePeople();
  void SetUpTelescope();

 protected:
  void Started() override;
  void Frame() override;

 private:
  void SendInput(const Vec2& move, float dt);
};

}  // namespace game
