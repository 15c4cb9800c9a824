#pragma once

#include <optional>

#include "game/environment/effects/fly_pack.h"
#include "game/mechanics/physics/aim_stabilization.h"
#include "game/mechanics/physics/attachments.h"
#include "game/mechanics/physics/thrust_budget.h"
#include "game/props/controllers/helium_cannister_input.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A jet pack on an avatar's back: held Jump pushes the wearer along the pack while its power lasts.
class zvWRAPSJetpack : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSJetpack, zvWRAPSAssetBehaviour);

 public:
  static constexpr float kSpendRate = 30;    ///< Of the power, each second of thrust.
  static constexpr float kRefillRate = 250;  ///< Each second once rested.
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kSilentBelow = 0.05f;
  static constexpr float kPushSeconds = 0.1f;  ///< That each physics step's push lasts.
  static constexpr std::string_view kStyle = "jet";

  List<Ref<ParticleSystem>> thrusters;
  bool isThrusting = false;
  bool thrustActive = false;
  float power = 0;
  float maxThruster = 100;
  Ref<AudioSource> audioSource;
  float thrustersActivatedTime = 0;
  float volumeTarget = 0;
  Ref<SceneObject> controlTransform;  ///< The pack itself when empty.
  float multiplier = 500;             ///< Of the push, at full power.
  float jumpPower = 0;                ///< The share of power left, as the last input pass found it.

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void AssignToRig(const Ref<zvCharacterRig>& /*rig*/) override {}
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& wearer) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& wearer) override;

  /// One thrust request; the share of power left, 0 to 1.
  float UpdateImpulse();
  void StartThrusters();
  void StopThrusters();

 private:
  void StartPack();

  zvThrustBudget _budget{{.refill = kRefillRate, .restSeconds = kRestSeconds}};
};

/// A fly pack on an avatar's back: held Jump makes the wearer limp and thrusts, the stick steers and pitches the
/// body, and a fall is braked while the wings beat.
class zvWRAPSFlyPack : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSFlyPack, zvWRAPSAssetBehaviour);

 public:
  static constexpr float kRefillRate = 250;
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kGlideSeconds = 5;
  static constexpr float kMostPitch = 90;  ///< Degrees, at a full stick.
  static constexpr float kPushSeconds = 0.1f;
  static constexpr std::string_view kStyle = "fly";

  using zvFlyWing = game::zvFlyWing;

  List<Ref<ParticleSystem>> thrusters;
  List<zvFlyWing> wings;
  bool isThrusting = false;
  bool thrustActive = false;
  float power = 0;
  float maxThruster = 10;
  Ref<AudioSource> audioSource;
  float thrustersActivatedTime = 0;
  float volumeTarget = 0;
  float glideTime = 0;
  Ref<Collider> col;
  zvAimStabilization bodyStabilization;
  float upResistance = 1;
  Vec3 desiredUp = kUp;
  bool flap = true;
  Ref<SceneObject> controlTransform;
  float multiplier = 25;
  float rate = 1;  ///< Power used each second of thrust.
  float flyPower = 0;
  Vec3 packUp{0, 0, 1};     ///< In the control transform's frame.
  Vec3 packRight{0, 1, 0};  ///< The pitch axis, in the same frame.
  bool thrusterActive = false;
  float pitch = 0;  ///< Degrees.
  Vec3 worldFwd;    ///< The wished way on the ground, as long as the stick is far.

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void AssignToRig(const Ref<zvCharacterRig>& /*rig*/) override {}
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& wearer) override;
  void ProcessUpdate(const Ref<zvAvatar>& wearer) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& wearer) override;

  Vec3 GetVector() const;
  float UpdateImpulse();
  void StartThrusters();
  void StopThrusters();

 private:
  void StartPack();

  zvThrustBudget _budget{{.refill = kRefillRate, .restSeconds = kRestSeconds}};
};

/// A balloon pack on an avatar's back: each press of Jump ties one more balloon, Stand lets the oldest go.
class zvWRAPSBalloonJetpack : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSBalloonJetpack, zvWRAPSAssetBehaviour);

 public:
  static constexpr std::string_view kStyle = "balloon";
  static constexpr float kInflateVolume = 0.25f;
  static constexpr float kRemoveVolume = 0.4f;

  List<Ref<AudioClip>> inflate;
  List<Ref<AudioClip>> removeBalloon;
  List<Ref<SceneObject>> attachmentPrefabs;
  List<Ref<SceneObject>> fixlocations;
  List<Ref<zvAttachment>> attachments;  ///< Oldest first.
  int currentLocation = 0;
  int balloonFixingLimit = 50;
  int addedBalloons = 0;

  /// Made and reset on first use.
  zvHeliumCannisterInput& input();

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& wearer) override;
  void AssignToRig(const Ref<zvCharacterRig>& /*rig*/) override {}
  void PacifyCollision() override;

  std::optional<zvAttachmentTarget> GetAttachmentTarget(const Ref<zvAvatar>& wearer);
  bool AddAttachment(const Ref<zvAvatar>& wearer);
  bool RemoveAttachment();
  void RemoveAllAttachments();
  void CheckAttachments();
  virtual void PlayInflateSound();
  virtual void PlayRemoveSound();

 private:
  std::optional<zvHeliumCannisterInput> _input;
};

}  // namespace game
