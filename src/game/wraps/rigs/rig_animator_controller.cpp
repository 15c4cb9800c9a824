/*
 * Finds the engine components that an animated rig works with.
 */
#include "game/wraps/rigs/rig_animator_controller.h"

#include "game/npc/bots/navigation_agent.h"

#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"

namespace game {

ZV_DESCRIBE(zvRigAnimatorController, "zvWRAPS") {
  ZV_FIELDS(hasAnimator, locomotion);
  ZV_OPERATIONS(MakeStep, CoughFart);
}

Ref<Animator> zvRigAnimatorController::animator() const { return hasAnimator ? Get<Animator>() : nullptr; }

Ref<GroundFitter> zvRigAnimatorController::grounder() {
  // A fitter that was found is kept; while there is none, every call searches the children again.
  if (!_grounder) _grounder = GetInChildren<GroundFitter>();
  return _grounder;
}

}  // namespace game
