#pragma once

#include "game/prelude.h"

namespace game {

class zvMovieCameraComponent;

/// What the timed challenge boards share: a run's clock on a world-space text, refreshed every half second, and a
/// cinematic camera held for a while at the end before the reward.
class zvTimedChallengeBoard : public Component {
  ZV_TYPE(zvTimedChallengeBoard, Component);

 public:
  static constexpr float kRefreshInterval = 0.5f;  ///< Seconds of game time between two refreshes.

  float startTime = 0;  ///< Seconds of game time.
  float lastTime = 0;   ///< Seconds of game time of the last refresh.
  Ref<Text> timeTaken;
  bool isComplete = false;
  bool hasStarted = false;
  Ref<zvMovieCameraComponent> overrideCamera;

  virtual void ResetBoard();
  virtual void ResetTime();
  void UpdateTime();
  /// Minutes and seconds of the whole seconds, as in "1:05".
  static std::string GetTimeElapsedString(float seconds);

 protected:
  void Started() override { ResetBoard(); }
  void Frame() override;
  /// Marks it complete and freezes the time; false when it was complete already.
  bool Complete();
  /// The camera for `seconds`, when there is one, then `reward`.
  Routine HoldCamera(float seconds, std::function<void()> reward);
};

/// The fly challenge's board: the finish holds the camera 5 s, then rewards the frogs with "satun" or "satan".
class zvFlyChallengeTimer : public zvTimedChallengeBoard {
  ZV_TYPE(zvFlyChallengeTimer, zvTimedChallengeBoard);

 public:
  static constexpr float kCameraWait = 5;  ///< Seconds.

  Ref<Text> backPack;

  void BackPackDetected();
  void ChallengeCompleteSatun();
  void ChallengeCompleteSatan();
  void NotifySatun();
  void NotifySatan();
};

/// The pumpkin challenge's board: as the fly challenge's.
class zvPumpkinTimer : public zvFlyChallengeTimer {
  ZV_TYPE(zvPumpkinTimer, zvFlyChallengeTimer);
};

/// The snowflake challenge's board: a completion only freezes it.
class zvSnowFlakeTimer : public zvTimedChallengeBoard {
  ZV_TYPE(zvSnowFlakeTimer, zvTimedChallengeBoard);

 public:
  static constexpr float kCameraWait = 5;  ///< Seconds of the camera routines that nothing starts.

  void ChallengeComplete();
  void ChallengeCompleteSatun() { ChallengeComplete(); }
  void ChallengeCompleteSatan() { ChallengeComplete(); }
  void NotifySatun() {}
  void NotifySatan() {}
  Routine EndProcess();
  Routine SatunProcess() { return EndProcess(); }
  Routine SatanProcess() { return EndProcess(); }
};

/// The fly results' board: the finish holds the camera 4 s, then unlocks "flypac" for everybody.
class zvFlyChallengeResults : public zvTimedChallengeBoard {
  ZV_TYPE(zvFlyChallengeResults, zvTimedChallengeBoard);

 public:
  static constexpr float kCameraWait = 4;  ///< Seconds.

  void ChallengeCompleteFly();
  void NotifyFly();
};

/// The snowflake results: the finish shows `activateMan` and holds the camera 5 s.
class zvSnowflakeResults : public zvTimedChallengeBoard {
  ZV_TYPE(zvSnowflakeResults, zvTimedChallengeBoard);

 public:
  static constexpr float kCameraWait = 5;  ///< Seconds.

  Ref<SceneObject> activateMan;

  void ResetBoard() override { hasStarted = false; }
  void ResetTime() override;
  void ChallengeCompleteSnowflake();

 private:
  Routine SnowflakeProcess();
};

/// Shows the fly challenge when all three fly heads are unlocked, and its stand-in otherwise.
class zvFlyChallengeDetection : public Component {
  ZV_TYPE(zvFlyChallengeDetection, Component);

 public:
  Ref<SceneObject> flyChallenge;
  Ref<SceneObject> noFlyChallenge;

 protected:
  void Started() override;
};

}  // namespace game
