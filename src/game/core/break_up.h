#pragma once

#include "game/prelude.h"

namespace game {

/// Sets its object free of its parent when a joint on it first breaks.
class zvDeParentOnJointBreak : public Component {
  ZV_TYPE(zvDeParentOnJointBreak, Component);

 public:
  Ref<SceneObject> parentObject;  ///< Is sent "SpecialLeaveParent".
  bool hasDetatched = false;

 protected:
  void JointBroke(float force) override;
};

/// A stack of boxes that falls into loose pieces when it is first hit.
class zvCollapsibleGroup : public Component {
  ZV_TYPE(zvCollapsibleGroup, Component);

 public:
  bool IsSplit() const { return _isSplit; }

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  List<Ref<SceneObject>> _children;
  bool _isSplit = false;
};

/// A fuse: tells its whole tree to "Explode" after a while, and then destroys it.
class DestroyAfterTimePJ : public Component {
  ZV_TYPE(DestroyAfterTimePJ, Component);

 public:
  float lifetime = 0;  ///< Seconds.

  void DestroyMe();

 protected:
  void Started() override { CallLater("DestroyMe", lifetime); }
};

}  // namespace game
