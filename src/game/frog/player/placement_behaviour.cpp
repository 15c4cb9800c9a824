/*
 * Describes the placement classes and holds the base switch for player control. Taking control
 * stores the player and sets isControlled, which is also what lets a placement controller's
 * physics, late-frame and post-IK hooks reach UpdateIK.
 */
#include "game/frog/player/placement_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/post_ik_update.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvPlacementBehaviour, "") {
  ZV_FIELDS(isControlled, player);
  ZV_OPERATIONS(ActivatePlayerControl, DeactivatePlayerControl, ProcessInput);
}

ZV_DESCRIBE(zvPlacementController, "") {
  ZV_FIELDS(animatorPosition, useIKGoals, targets, bendGoalTargets, useLookAt, lookAtFocus, headTransform, postIKUpdate,
            listeningIK);
  ZV_OPERATIONS(PostIKUpdate, UpdateIK);
}

ZV_DESCRIBE(zvPlayerPlacement, "") {
  ZV_FIELDS(occupied, placementStyle, useOverrideFocus, overrideFocus, overrideRigidbody, frogPlayer);
  ZV_OPERATIONS(ReleaseHold, Release, IsAvailable, GetFrogPlayer);
}

// The player is read from the frog once, at this moment, so a later change of the frog's player
// does not reach this behaviour. A null frog clears the player but still sets the flag.
void zvPlacementBehaviour::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                 const Ref<zvFrogPlacement>& /*hostPlacement*/) {
  player = hostFrog ? hostFrog->player : nullptr;
  isControlled = true;
}

void zvPlacementBehaviour::DeactivatePlayerControl(const Ref<zvFrogPlayer>& /*hostFrog*/,
                                                   const Ref<zvFrogPlacement>& /*hostPlacement*/) {
  // Subclasses should test this flag rather than the player, which stays set after the frog has
  // left.
  isControlled = false;
}

}  // namespace game
