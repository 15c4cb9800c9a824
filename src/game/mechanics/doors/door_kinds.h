#pragma once

#include "game/prelude.h"

namespace game {

class zvAutoDoorTrigger;

ZV_ENUM(DoorSlideAxis, X, Y, Z);

/// The base of the visual doors: each records its closed pose before its first frame, derives its open pose, and
/// then sets its parts between them as its automatic door's `openState` runs from 0 to 1.
class zvAutoDoorKind : public Component {
  ZV_TYPE(zvAutoDoorKind, Component);

 public:
  Ref<zvAutoDoorTrigger> trigger;  ///< The one on the same object when empty.

  virtual void RenderDoors(float openState) = 0;

 protected:
  void Started() override;
  /// Records the closed and open poses; answers false when a moving part is missing.
  virtual bool Record() = 0;
};

/// Two leaves that part along one direction.
class zvSideSlidingDoor : public zvAutoDoorKind {
  ZV_TYPE(zvSideSlidingDoor, zvAutoDoorKind);

 public:
  Ref<SceneObject> doorRight;
  Ref<SceneObject> doorLeft;
  Vec3 closedLeft, closedRight, openLeft, openRight;  ///< Local positions.
  Vec3 doorVector = kForward;                         ///< In the parent's space, metres.
  float moveLeft = 1;
  float moveRight = -1;

  void RenderDoors(float openState) override;

 protected:
  bool Record() override;
};

/// A door that slides along one of its parent's axes.
class zvSlidingDoor : public zvAutoDoorKind {
  ZV_TYPE(zvSlidingDoor, zvAutoDoorKind);

 public:
  Ref<SceneObject> door;
  float closedValue = 0, openValue = 0;  ///< Local coordinates, metres.
  float displaceDoor = 1;
  DoorSlideAxis doorAxis = DoorSlideAxis::Y;

  void RenderDoors(float openState) override;

 protected:
  bool Record() override;
};

/// Two jaws that part up and down.
class zvMouthDoor : public zvAutoDoorKind {
  ZV_TYPE(zvMouthDoor, zvAutoDoorKind);

 public:
  Ref<SceneObject> doorTop;
  Ref<SceneObject> doorBottom;
  float closedTopY = 0, closedBottomY = 0, openTopY = 0, openBottomY = 0;  ///< Local heights, metres.
  float moveUp = 1;
  float moveDown = -1;

  void RenderDoors(float openState) override;

 protected:
  bool Record() override;
};

/// The rolling motion: pushed back for the first quarter of the opening, then slid aside while it turns.
struct zvRollingMotion {
  ZV_STRUCT(zvRollingMotion);

  float pushBack = 1;  ///< Metres along local z.
  float pushSide = 1;  ///< Metres along local x.
  float rot = 120;     ///< Degrees about local z.
  float closedBack = 0, closedSide = 0, closedRot = 0, openBack = 0, openSide = 0, openRot = 0;

  void Record(const Ref<SceneObject>& door);
  void Apply(const Ref<SceneObject>& door, float openState) const;
};

/// A door that rolls back, then aside.
class zvRollingDoor : public zvAutoDoorKind {
  ZV_TYPE(zvRollingDoor, zvAutoDoorKind);

 public:
  Ref<SceneObject> rollDoor;
  zvRollingMotion motion;

  void RenderDoors(float openState) override { motion.Apply(rollDoor, openState); }

 protected:
  bool Record() override;
};

/// A door that swings about one of its own axes.
class zvRotatingDoor : public zvAutoDoorKind {
  ZV_TYPE(zvRotatingDoor, zvAutoDoorKind);

 public:
  Ref<SceneObject> door;
  float closedValue = 0, openValue = 0;  ///< Local angles, degrees.
  float rotateDoor = 105;
  DoorSlideAxis doorAxis = DoorSlideAxis::Y;

  void RenderDoors(float openState) override;

 protected:
  bool Record() override;
};

/// A door that lifts straight up.
class zvLiftDoor : public zvAutoDoorKind {
  ZV_TYPE(zvLiftDoor, zvAutoDoorKind);

 public:
  Ref<SceneObject> lift;
  float closedY = 0, openY = 0;  ///< Local heights, metres.
  float moveUp = 1;

  void RenderDoors(float openState) override;

 protected:
  bool Record() override;
};

}  // namespace game
