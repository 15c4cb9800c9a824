#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class GroundFitter;
}  // namespace engine

namespace game {

class zvLocomotion;

/// The front of an animated rig: it passes the animator's root motion and clip events on.
class zvRigAnimatorController : public Component {
  ZV_TYPE(zvRigAnimatorController, Component);

 public:
  Event<> OnAnimatorMoveObject;  ///< The motion is the animator's `LastMotion`.
  Event<> OnMakeStep;
  Event<> OnCoughFart;
  bool hasAnimator = true;
  Ref<zvLocomotion> locomotion;  ///< What a navigating controller hands to its agent.

  Ref<Animator> animator() const;
  Ref<GroundFitter> grounder();
  bool hasGrounding() { return static_cast<bool>(grounder()); }

  // Called by clip events.
  void MakeStep() { OnMakeStep(); }
  void CoughFart() { OnCoughFart(); }

 protected:
  void RootMoved(const RootMotion& /*motion*/) override { OnAnimatorMoveObject(); }

 private:
  Ref<GroundFitter> _grounder;
};

}  // namespace game
