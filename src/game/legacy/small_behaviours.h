#pragma once

#include "game/prelude.h"

namespace game {

/// An older zone that knocks whatever stays in it limp, and with `forceDrop` makes a frog let go of what it holds.
class zvForceLimpZone : public Component {
  ZV_TYPE(zvForceLimpZone, Component);

 public:
  bool forceDrop = false;

 protected:
  void TriggerStayed(const Ref<Collider>& other) override;
};

/// Steers its body to face a point 10 m ahead of a guide.
class zvGuideRigidbody : public Component {
  ZV_TYPE(zvGuideRigidbody, Component);

 public:
  static constexpr float kLookAhead = 10;  ///< Metres ahead of the guide.

  Ref<SceneObject> trForward;
  float force = 0.1f;  ///< Not read.
  Ref<RigidBody> rb;   ///< Its own, taken when it starts.

  /// A kinematic body is moved by `positionDelta`; any other is given the speed that covers it in a frame.
  void Move(const Vec3& positionDelta, const Quat& rotationDelta);

 protected:
  void Started() override;
  void PhysicsStep() override;
};

/// Paints a renderer, or a list of them, in one material drawn from its list when it wakes.
class zvSetRandomMat : public Component {
  ZV_TYPE(zvSetRandomMat, Component);

 public:
  List<Ref<Material>> rndMats;
  Ref<Renderer> targetR;  ///< Its own when empty; others copy the chosen material from it.
  bool useList = false;
  List<Ref<Renderer>> targetRenderers;

 protected:
  void Created() override;
};

/// Scrolls the main texture of each of its materials at its own speed, wrapping within 0..1.
class MaterialOffsetController : public Component {
  ZV_TYPE(MaterialOffsetController, Component);

 public:
  List<Ref<Material>> materials;
  List<Vec2> displace;  ///< Texture units a second.
  List<Vec2> offset;    ///< Texture units.
  bool isActive = false;

 protected:
  void Started() override;
  void Frame() override;
};

/// Steps a material's texture down by an eighth every 3 to 5 seconds, round and round.
class MaterialOffsetShunt : public Component {
  ZV_TYPE(MaterialOffsetShunt, Component);

 public:
  static constexpr float kStep = 0.125f;  ///< Texture units.
  static constexpr float kLeastWait = 3;  ///< Seconds.
  static constexpr float kMostWait = 5;   ///< Seconds.

  Ref<Material> material;
  float offset = 0;  ///< Texture units.

 protected:
  void Started() override;

 private:
  Routine Shunt();
};

/// Points straight up, turned about its own forward by the camera's heading.
class AlwaysLookUp : public Component {
  ZV_TYPE(AlwaysLookUp, Component);

 public:
  Ref<SceneObject> target;  ///< The main camera, taken when it starts.

 protected:
  void Started() override;
  void Frame() override;
};

/// Takes a target's rotation, and its position, late in each frame.
class CloneRotation : public Component {
  ZV_TYPE(CloneRotation, Component);

 public:
  Ref<SceneObject> target;
  bool clonePosition = true;

 protected:
  void LateFrame() override;
};

/// Turns about the world's up through its own position, 10 degrees a second.
class zvAutoRotate : public Component {
  ZV_TYPE(zvAutoRotate, Component);

 public:
  static constexpr float kTurnSpeed = 10;  ///< Degrees a second.

  Ref<SceneObject> targetTrans;  ///< Not read.
  float amount = 1;              ///< Not read.

 protected:
  void Frame() override;
};

/// A launcher's settings, with no behaviour.
class zvFightLauncher : public Component {
  ZV_TYPE(zvFightLauncher, Component);

 public:
  Ref<SceneObject> projectile;  ///< A template.
  bool useSpread = false;
  float spreadAmount = 6;
  float spreadAngle = 5;  ///< Degrees.
};

}  // namespace game
