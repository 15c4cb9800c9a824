#pragma once

#include "game/core/objects/interactive_object.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/props/carried/item_placement.h"
#include "game/prelude.h"

namespace engine {
class ConfigurableJoint;
class HingeJoint;
}  // namespace engine

namespace game {

class zvCarController;
class zvCarDummyBody;

/// A door of a drivable car, hung on a hinge or a configurable joint.
class zvCarDoor : public zvPlacementBehaviour {
  ZV_TYPE(zvCarDoor, zvPlacementBehaviour);

 public:
  bool useHinge = false;
  bool useConfigurable = false;
  float storedMin = 0;  ///< Not used.
  float storedMax = 0;  ///< Not used.
  bool hasStartedDoor = false;

  Ref<HingeJoint> hinge();
  Ref<ConfigurableJoint> configurable();
  /// Once: notes which joint the door hangs on.
  void StartDoor();
  void ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;

 protected:
  void Created() override { StartDoor(); }

 private:
  Routine FindBody();

  Ref<HingeJoint> _hinge;
  Ref<ConfigurableJoint> _configurable;
  Ref<RigidBody> _body;
};

/// A part held on by a joint that can break: when it does, the part leaves the car for `leaveParent`'s parent and
/// the car notes it as gone.
class zvJointLeaveParent : public Component {
  ZV_TYPE(zvJointLeaveParent, Component);

 public:
  bool hasBroke = false;
  Ref<SceneObject> leaveParent;
  Ref<zvCarController> Car;
  bool canPickUpAfterBreak = true;  ///< The part loses its tag, so that a frog may carry it.

  bool getJointHasBroke() const { return hasBroke; }
  /// Once: tells the car, moves the part out and marks it broken.
  void JointBroke(float breakForce) override;
};

/// Points from a part of a parked car to its body.
class zvCarDummyProxy : public Component {
  ZV_TYPE(zvCarDummyProxy, Component);

 public:
  Ref<zvCarDummyBody> carDummy;
};

/// Names a parked body; it has no behaviour.
class zvCarDummyEvents : public Component {
  ZV_TYPE(zvCarDummyEvents, Component);

 public:
  Ref<zvCarDummyBody> target;
};

/// Marks a body as a car: the townsfolk fall when it hits them, and it counts the shots it takes.
class zvCarEvents : public Component {
  ZV_TYPE(zvCarEvents, Component);

 public:
  int shotCount = 0;
  float explosionFactor = 1;

  /// A bullet hit it.
  void HitByBullet() { ++shotCount; }
};

/// The handle of a parked car's door: a frog that uses it gets in at that door.
class zvCarDummyDoor : public zvInteractiveObject {
  ZV_TYPE(zvCarDummyDoor, zvInteractiveObject);

 public:
  Ref<zvCarDummyBody> carDummy;
  zvInteraction::zvCarDoorId doorID = zvInteraction::zvCarDoorId::FRONT_LEFT;

  void ActivateInteraction(const Ref<zvFrogPlayer>& frog) override;

 protected:
  void Init() override;
};

/// Marks a car's explosion; it has no behaviour.
class zvCarExplosion : public Component {
  ZV_TYPE(zvCarExplosion, Component);
};

}  // namespace game
