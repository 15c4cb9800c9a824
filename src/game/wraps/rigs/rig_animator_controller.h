#pragma once

#include "game/prelude.h"

namespace game {

/// The front of an animated rig's animator.
// TODO(wraps): only declared.
class zvRigAnimatorController : public Component {
  ZV_TYPE(zvRigAnimatorController, Component);

 public:
  Event<> OnAnimatorMoveObject;

  Ref<Animator> animator() { return nullptr; }
  void Wake() {}
  void Sleep() {}
};

}  // namespace game
