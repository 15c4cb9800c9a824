#pragma once

#include <optional>

#include "game/mechanics/physics/attachments.h"
#include "game/mechanics/physics/thrust_budget.h"
#include "game/prelude.h"
#include "game/props/controllers/helium_cannister_input.h"
#include "game/props/controllers/prop_controller.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// What the holder of a gas canister asks of it.
class zvGasCannisterInput : public Record {
  ZV_TYPE(zvGasCannisterInput, Record);

 public:
  bool thrust = false;  ///< Thrust this frame.
  bool holstered = false;

  virtual void Reset() { thrust = holstered = false; }
};

/// A gas canister that thrusts its holder, in the hand or on the back, until its gas runs out and it bursts.
///
/// A burst of thrust starts at full strength and fades over about 3.3 s of use; half a second's rest refills it.
class zvGasCannisterPropController : public zvPropController {
  ZV_TYPE(zvGasCannisterPropController, zvPropController);

 public:
  static constexpr std::string_view kJetStyle = "jet";

  Ref<RigidBody> body;  ///< Its own, looked up once.
  List<Ref<ParticleSystem>> thrusters;
  bool isThrusting = false;   ///< The plumes and the hiss are on.
  bool thrustActive = false;  ///< A physics step thrusted since the last late update.
  float power = 0;            ///< Build-up, 0 to `maxThruster`.
  float maxThruster = 100;
  Ref<AudioSource> audioSource;
  float thrustersActivatedTime = 0;  ///< Game seconds of the last thrust.
  float volumeTarget = 0;
  float jumpPower = 0;                ///< This step's share of full thrust.
  Ref<SceneObject> controlTransform;  ///< Its up is the thrust; the canister's own when not set.
  float multiplier = 500;             ///< Metres per second of velocity change a step, at full thrust.
  float forceMultiplier = 5;
  float capacity = 47;                 ///< Seconds of full thrust.
  float currentVolume = -1;            ///< Gas left; below 0, full.
  ForceMode fMode = ForceMode::Force;  // Unused.
  bool deactivated = false;            ///< Seated: no thrust.
  bool isExploded = false;

  /// Made on first use.
  zvGasCannisterInput& input();
  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnEnterSeatedLocation() override;
  void OnExitSeatedLocation() override;
  /// For other callers: pushes `target` by the force scaled by `forceMultiplier`, over `time` with `useTime`.
  void StartAddingForce(const Vec3& force, const Ref<RigidBody>& target, float time, bool useTime, ForceMode mode);
  /// Once only.
  void Explode();

 private:
  static constexpr float kBuildUp = 30;  ///< Power a second while thrusting.
  static constexpr float kDrain = 250;   ///< Power a second once rested.
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kLeast = 0.05f;  ///< Of the impulse, below which no gas is spent and the hiss falls silent.
  static constexpr float kPushSeconds = 0.1f;
  static constexpr float kVolumeEasing = 0.1f;
  static constexpr float kSilent = 0.1f;

  friend class zvThrustBudget;

  float Impulse();
  void StartThrusters();
  void StopThrusters();

  std::shared_ptr<zvGasCannisterInput> _input;
  zvThrustBudget _budget{{.refill = kDrain, .restSeconds = kRestSeconds}};
};

/// A helium canister that ties a balloon to its wearer or to itself at each press, lets the oldest go at another,
/// frees them all when it is let go of, and bursts when too many have been asked of it.
class zvHeliumCannisterPropController : public zvPropController {
  ZV_TYPE(zvHeliumCannisterPropController, zvPropController);

 public:
  static constexpr std::string_view kBalloonStyle = "balloon";

  List<Ref<AudioClip>> inflate;
  List<Ref<AudioClip>> removeBalloon;
  Ref<RigidBody> body;                       ///< Its own, looked up once.
  List<Ref<SceneObject>> attachmentPrefabs;  ///< Balloons, each with its rope.
  List<Ref<SceneObject>> fixlocations;       ///< Where balloons are tied to the canister.
  List<Ref<zvAttachment>> attachments;       ///< The live balloons, oldest first.
  int currentLocation = 0;                   ///< The next tie point.
  int balloonLimit = 30;                     ///< The request that bursts it.
  int balloonFixingLimit = 50;               ///< Live balloons at most.
  int addedBalloons = 0;                     ///< Requests over its life.
  bool isExploded = false;

  /// Made on first use, or shared with a pack.
  zvHeliumCannisterInput& input();
  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override { ProcessPackInput(player); }
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override { ProcessPackPhysics(avatar); }
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  void OnEnterSeatedLocation() override;
  virtual void PlayInflateSound();
  virtual void PlayRemoveSound();

  void ProcessPackInput(const Ref<zvPlayer>& player);
  void ProcessPackPhysics(const Ref<zvAvatar>& avatar);
  void ProcessPackUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  bool AddAttachment(const Ref<zvAvatar>& avatar);
  bool RemoveAttachment();
  void RemoveAllAttachments();
  void CheckAttachments();
  std::optional<zvAttachmentTarget> GetAttachmentTarget(const Ref<zvAvatar>& avatar);
  /// For other callers: ties every balloon to the canister's own body at its first fix location.
  void RetargetAttachments(const Ref<zvPropFixingAsset>& fixing);
  void Explode();

 private:
  static constexpr float kInflateVolume = 0.25f;
  static constexpr float kRemoveVolume = 0.4f;
  static constexpr float kLeastPitch = 0.85f;
  static constexpr float kMostPitch = 1.15f;

  std::shared_ptr<zvHeliumCannisterInput> _input;
};

}  // namespace game
