#pragma once

#include "game/prelude.h"

namespace game {

class zvSaveDataManager;

namespace zvCharacterV2 {
class zvRagdollController;
}

namespace zvDepreciated {

/// How a frog covered a stretch of its travel.
ZV_ENUM(zvFrogTravelMode, TRAVEL_FOOT, TRAVEL_RAGDOLL, TRAVEL_SWIM, TRAVEL_DRIVE, TRAVEL_STILL);

/// Keeps a player's two sport records from its frog's root limb, sampled every few seconds: the greatest height above
/// the floor while limp ("distanceFromGround") and the highest floor stood on ("standingPeak"), each in whole metres
/// and saved only when it beats the stored one.
class zvDistanceTracker : public Component {
  ZV_TYPE(zvDistanceTracker, Component);

 public:
  static constexpr float kStandingReach = 10;  ///< Metres below a standing frog within which a floor counts.

  Vec3 lastPosition;
  Ref<RigidBody> rb;  ///< The root limb's body.
  zvFrogTravelMode frogTravelMode = zvFrogTravelMode::TRAVEL_FOOT;
  Ref<zvCharacterV2::zvRagdollController> ragdollController;
  bool isTracking = false;
  bool firstTrack = true;
  float accumulatedFlat = 0;  ///< Metres across the ground of the current stretch; its fraction is kept.
  float pollInterval = 3;     ///< Seconds between samples.
  float saveInterval = 15;    ///< Seconds; kept with the component, not read.
  Ref<zvSaveDataManager> saveDataTarget;

  void SetRagdollController(const Ref<zvCharacterV2::zvRagdollController>& controller);
  zvFrogTravelMode GetTravelMode() const;
  static LayerMask GetFloorLayers();
  /// One sample.
  void DoTracking();

 protected:
  void Started() override;
  void Disabled() override { isTracking = false; }

 private:
  Routine SetSaveData();
  Routine StartTracking();
};

}  // namespace zvDepreciated

using zvDepreciated::zvDistanceTracker;

}  // namespace game
