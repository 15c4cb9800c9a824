/*
 * Samples a frog's root limb on a timer, sorts its horizontal travel by mode and offers height
 * records to the save data. `SetRagdollController` supplies the limb and starts the loop, while
 * start-up fetches the save manager at the end of a frame; until both are there, `DoTracking`
 * returns without sampling. Mode and distance stay on the component.
 */
#include "game/legacy/distance_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvDistanceTracker, "zvDepreciated") {
  ZV_FIELDS(ragdollController, pollInterval, saveInterval);
  ZV_OPERATIONS(DoTracking);
}

void zvDistanceTracker::SetRagdollController(const Ref<zvCharacterV2::zvRagdollController>& controller) {
  ragdollController = controller;
  rb = Owner()->Get<RigidBody>();
  // Makes the next sample its own starting point, so a jump since the last one is not counted as
  // travel.
  firstTrack = true;
  // A running loop picks up the new controller by itself; a second loop would sample twice in each
  // interval.
  if (!isTracking) Start(StartTracking());
}

void zvDistanceTracker::Started() { Start(SetSaveData()); }

Routine zvDistanceTracker::SetSaveData() {
  co_await EndOfFrame();
  saveDataTarget = zvSaveDataManager::GetInstance();
}

Routine zvDistanceTracker::StartTracking() {
  isTracking = true;
  while (isTracking) {
    DoTracking();
    co_await Seconds(pollInterval);
  }
}

LayerMask zvDistanceTracker::GetFloorLayers() {
  return LayerMask::Named({"Terrain", "Building", "Mechanics", "BuildingDetailed"});
}

zvFrogTravelMode zvDistanceTracker::GetTravelMode() const {
  using zvCharacterV2::RAGDOLL_STATE;
  if (!ragdollController) return zvFrogTravelMode::TRAVEL_STILL;
  switch (ragdollController->ragdollState) {
    case RAGDOLL_STATE::ANIMATING: return zvFrogTravelMode::TRAVEL_FOOT;
    case RAGDOLL_STATE::RAGDOLL:
      return ragdollController->IsSubmerged() ? zvFrogTravelMode::TRAVEL_SWIM : zvFrogTravelMode::TRAVEL_RAGDOLL;
    case RAGDOLL_STATE::PLACEMENT: {
      const auto frog = ragdollController->frogData;
      const auto placement = frog ? frog->GetPlayerPlacement() : nullptr;
      return placement && placement->isDrivable ? zvFrogTravelMode::TRAVEL_DRIVE : zvFrogTravelMode::TRAVEL_STILL;
    }
    default: return zvFrogTravelMode::TRAVEL_STILL;
  }
}

void zvDistanceTracker::DoTracking() {
  using zvCharacterV2::RAGDOLL_STATE;
  if (!isTracking || !saveDataTarget || !ragdollController || !rb) return;
  const auto frog = ragdollController->frogData;
  if (!frog || frog->isKilled || frog->isDoneFor) return;

  const Vec3 position = rb->Position();
  if (std::exchange(firstTrack, false)) lastPosition = position;
  const float flat = Length(Vec2(position.x - lastPosition.x, position.z - lastPosition.z));
  lastPosition = position;
  // Shorter moves are dropped rather than saved up, since `lastPosition` has already moved on: two
  // samples of 0.8 m add nothing.
  if (flat > 1) {
    accumulatedFlat += flat;
    const zvFrogTravelMode mode = GetTravelMode();
    if (mode == frogTravelMode) {
      // Keeps the fraction: 0.4 carried plus 2.5 travelled makes 2.9, which leaves 0.9.
      if (accumulatedFlat > 1) accumulatedFlat -= std::floor(accumulatedFlat);
    } else {
      accumulatedFlat = 0;
      frogTravelMode = mode;
    }
  }

  const RAGDOLL_STATE state = ragdollController->ragdollState;
  const bool limp = state == RAGDOLL_STATE::RAGDOLL;
  if (!limp && state != RAGDOLL_STATE::ANIMATING) return;
  // A limp frog is measured to the floor however far down it is; a standing one needs a floor
  // within reach, and its record is that floor's world height.
  const auto floor = CastRay(position, -kUp, limp ? kInfinity : kStandingReach, GetFloorLayers());
  // A floor that belongs to a rigid body is passed over, so being above a loose object sets no
  // record.
  if (!floor || (floor->collider && floor->collider->AttachedBody())) return;
  // Rounds down, not towards zero: 12.7 gives 12, and a floor at -0.5 gives -1.
  const int value = static_cast<int>(std::floor(limp ? floor->distance : floor->point.y));
  zvSaveDataManager::SetLargerInteger(value, zvSaveDataManager::SPORT, limp ? "distanceFromGround" : "standingPeak",
                                      frog->playerNum());
}

}  // namespace game::zvDepreciated
