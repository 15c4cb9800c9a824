#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class PM_BaseAirplane_Input;

/// Changes between the airplane's cameras when its input asks.
class PM_AirplaneCamera_Controller : public Component {
  ZV_TYPE(PM_AirplaneCamera_Controller, Component);

 public:
  Ref<PM_BaseAirplane_Input> input;
  int startCameraIndex = 0;
  List<Ref<Camera>> cameras;
  int cameraIndex = 0;  ///< Starts at 0 whatever the start camera.

  /// The next camera, the first after the last.
  virtual void SwitchCamera();

 protected:
  void Created() override;
  void Frame() override;

 private:
  static void Show(const Ref<Camera>& camera, bool shown);
};

/// A camera that trails its target, behind and above it, looking at it.
class PM_Basic_Follow_Camera : public Component {
  ZV_TYPE(PM_Basic_Follow_Camera, Component);

 public:
  Ref<SceneObject> target;
  float distance = 5;        ///< Metres behind.
  float height = 2;          ///< Metres above.
  float smoothSpeed = 0.5f;  ///< Seconds that the camera takes to catch up.
  Vec3 smoothVelocity{0};
  float origHeight = 0;

  virtual void HandleCamera();

 protected:
  void Created() override { origHeight = height; }
  void PhysicsStep() override {
    if (target) HandleCamera();
  }
};

/// The follow camera of an airplane, which rises to stay clear of the ground.
class PM_Airplane_Camera : public PM_Basic_Follow_Camera {
  ZV_TYPE(PM_Airplane_Camera, PM_Basic_Follow_Camera);

 public:
  float minHeightFromGround = 2;  ///< Metres.

  void HandleCamera() override;
};

}  // namespace game
