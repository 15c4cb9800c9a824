#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvFollowCamera;
class zvFrogData;
class zvFrogLimbPlacer;

ZV_ENUM(ExitPlacementStyle, STAND, LIMP, LAUNCH);

/// The way a frog leaves a placement.
struct ExitStyle {
  ZV_STRUCT(ExitStyle);

  ExitPlacementStyle exitPlacementStyle = ExitPlacementStyle::STAND;
};

/// A seat, device or hold that a frog is locked into.
///
/// A hold locks the frog through its physics character and ragdoll, switches on the placement behaviours of
/// `objectsToActivate` and runs one wait for the way out; a release lets the frog go in `exitStyle` and keeps the
/// placement occupied for a cool-down of three frame ends and at least 2 s.
class zvFrogPlacement : public zvPlayerPlacement {
  ZV_TYPE(zvFrogPlacement, zvPlayerPlacement);

 public:
  bool deactivateIK = false;            ///< The ragdoll does not map the frog's limbs onto the limb placers.
  float releaseTime = 0;                ///< Seconds; of the last `Release`.
  bool deactivateControls = false;      ///< The held frog's input is switched off on entry.
  bool disableAvatarCollision = false;  ///< The frog leaves the avatar layer while placed.
  List<Ref<zvFrogLimbPlacer>> limbs;
  List<Ref<SceneObject>> objectsToActivate;  ///< Their placement behaviours are driven while a frog is held.
  Ref<Renderer> editorVisual;                ///< Hidden when the placement is created.
  ExitStyle exitStyle;
  bool waitForReleaseCommand = false;
  bool releaseCommandIssued = false;
  bool useExitKey = true;  ///< Hold until a fresh press of Collect.
  bool jumpToExit = false;
  bool autoExitIfActive = false;  ///< Hold until the frog's input is enabled.
  bool isTeleportTarget = false;
  bool isTeleporter = false;
  float teleporterDelay = 0;  ///< Seconds a teleporter or its target holds the frog; 1 s or less is no wait.
  Ref<zvFrogPlacement> nextPlacement;
  bool delayRelease = false;      ///< Release after 1 s with a throw.
  float delayTilNextHold = 0;     ///< Seconds of cool-down after a release; every release raises it to at least 2.
  bool detectUpsidedown = false;  ///< A wait ends when the placement is turned over.
  bool setCameraToHead = false;
  Ref<zvFollowCamera> followCamera;
  Vec3 lastAskPosition = kZero;
  Vec3 lastEular = kZero;  ///< Degrees.
  bool justEntered = true;
  bool isEncased = false;  ///< Going limp does not free the frog.
  bool forceLimbUpdate = false;
  bool isDrivable = false;
  std::string releaseNotification;
  bool overrideOccupied = false;  ///< A frog may enter while the placement is occupied.
  bool cancelNextAction = false;  ///< A wait that ends now does not release.
  bool isWaiting = false;

  using zvPlayerPlacement::StartHold;
  void StartHold(const Ref<zvFrogPlayer>& frog, bool immediate) override;
  void EnterHold(const Ref<zvFrogData>& frog);
  void Release() override;
  void ReleaseLimp();
  void ReleaseHold() override;
  bool IsAvailable() const override;
  void ActivateControllers();
  void DeactivateControllers();
  /// Whether the placement moved since it was last asked, or a frog has just entered.
  bool HasChanged();
  const List<Ref<zvFrogLimbPlacer>>& GetLimbs();
  /// The running wait ends without releasing.
  void CancelWaitRelease();
  void ExternalReleaseCommand() { releaseCommandIssued = true; }
  bool CanForceExit() const { return true; }

  /// Degrees between the placement's up and the world's.
  float Tilt() const;

 protected:
  void Created() override;

 private:
  bool IsUpsideDown() const { return detectUpsidedown && Tilt() > kUpsideDownDegrees; }
  void SetControllers(bool active);

  Routine TeleportProcess();
  Routine TeleportTargetProcess();
  Routine WaitReleaseProcess();
  Routine WaitExitKeyProcess(Ref<zvFrogPlayer> frog);
  Routine WaitForActiveProcess(Ref<zvFrogPlayer> frog);
  Routine WaitForJumpProcess(Ref<zvFrogPlayer> frog);
  Routine WaitForPressJump(Ref<zvFrogPlayer> frog);
  Routine DelayReleaseProcess(Ref<zvFrogPlayer> frog);
  Routine ReleaseHoldWaiting(int hold);

  static constexpr float kUpsideDownDegrees = 95;
  static constexpr float kMinCoolDown = 2;  ///< Seconds.
  static constexpr int kCoolDownFrameEnds = 3;
  static constexpr int kJumpWatchFrameEnds = 4;
  static constexpr int kFirstPersonView = 3;

  RoutineHandle _wait;
  RoutineHandle _coolDown;
  int _holds = 0;          ///< Holds taken so far: a cool-down begun before the latest frees nothing.
  int _releasedHold = -1;  ///< The last hold whose frog was let go: a hold lets its frog go once.
  bool _limbsFound = false;
};

}  // namespace game
