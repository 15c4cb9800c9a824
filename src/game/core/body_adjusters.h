#pragma once

#include "game/prelude.h"

namespace game {

/// Puts a body's centre of mass where this object is. It must be a direct child of the body.
class zvForceCenterOfMass : public Component {
  ZV_TYPE(zvForceCenterOfMass, Component);

 public:
  Ref<RigidBody> rb;

  void SetCenterOfMass();

 protected:
  void Started() override { Start(SetAtEndOfFrame()); }

 private:
  Routine SetAtEndOfFrame();
};

/// Makes one body move and spin as another does.
class zvCloneVelocity : public Component {
  ZV_TYPE(zvCloneVelocity, Component);

 public:
  Ref<RigidBody> cloneBodyTarget;  ///< The one that leads.
  Ref<RigidBody> cloneBody;        ///< The one on its own object when empty.
  bool cloneOnStart = false;
  bool isCloning = false;

 protected:
  void Started() override;
  void PhysicsStep() override;
};

/// Lets a new body pass through everything for a moment, so that it gets clear of whatever made it.
class zvDelayRbCollision : public Component {
  ZV_TYPE(zvDelayRbCollision, Component);

 public:
  int millisecondsDelay = 100;

 protected:
  void Created() override;

 private:
  static Routine DelayCollision(Ref<RigidBody> body, int milliseconds);
};

}  // namespace game
