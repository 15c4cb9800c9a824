/*
 * Gathers the limb placers below a carried object on the first request and hands the same list
 * back afterwards.
 */
#include "game/props/carried/frog_item_placement.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/player/limb_placer.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvFrogItemPlacement, "zvInteraction") { ZV_FIELDS(held, leadLimb, limbParent); }

const List<Ref<zvFrogLimbPlacer>>& zvFrogItemPlacement::GetLimbs() {
  // The flag is set before the search runs, so placers added later are not picked up.
  if (std::exchange(_limbsFound, true)) return limbs;
  const auto parent = limbParent ? limbParent : Owner();
  limbs = parent->GetAllInChildren<zvFrogLimbPlacer>(Inactive::Include);
  if (const auto body = Get<RigidBody>()) {
    for (const auto& limb : limbs) limb->SetBody(body);
  }
  return limbs;
}

}  // namespace game::zvInteraction
