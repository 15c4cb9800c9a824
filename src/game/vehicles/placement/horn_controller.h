#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace game {

class zvFollowCamera;
class zvFrogData;

/// The horn of a frog's vehicle: Attack sounds the horn profile's clips where the frog is, higher with the stick
/// pushed up, and the townsfolk near it take fright.
class zvHornController : public zvPlacementBehaviour {
  ZV_TYPE(zvHornController, zvPlacementBehaviour);

 public:
  static constexpr float kFearRadius = 5;        ///< Metres within which NPCs hear it.
  static constexpr float kFearSafeDistance = 10;  ///< Metres that they run.
  static constexpr float kFearSeconds = 10;

  Ref<zvFollowCamera> followCamera;
  bool checkIfGrounded = false;
  List<Ref<WheelCollider>> wheels;
  bool deleteOnComplete = false;
  float lastHorn = 0;          ///< Game seconds.
  float hornInterval = 0.05f;  ///< Seconds.
  std::string hornProfile;
  float pitchMin = 0.8f;
  float pitchMax = 1.2f;
  Ref<zvFrogData> hostFrog;  ///< Where it sounds; without one, at the frog that took control.
  float pit = 1;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;
  void DeactivateControls() { isControlled = false; }
  /// The pitch from the stick, and the horn on Attack.
  void SendInput();
  void SoundHorn();

 protected:
  void PhysicsStep() override;

 private:
  Ref<zvFrogPlayer> _activeFrog;
};

}  // namespace game
