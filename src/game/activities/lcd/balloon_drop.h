#pragma once

#include <memory>

#include "game/activities/lcd/lcd_figures.h"
#include "game/activities/lcd/lcd_game.h"

namespace game::zvArcade::LCD {

class zvLCDBalloonFrogsAvatar;
class zvLCDHangingFrogAvatar;
class zvLCDSharkAvatar;
class zvLCDSharkVictimAvatar;

/// The settings of one balloon drop game.
struct zvBalloonGame : zvLCDGameSettings {
  int frogs = 1;  ///< The most frogs on screen at once.
};

/// One path down the screen, from its first position among the frogs' positions.
struct zvLCDBalloonPath {
  ZV_STRUCT(zvLCDBalloonPath);

  int pathId = 0;
  int maxStep = 0;  ///< Steps after the first position; the last is the bottom.
  int pathref = 0;  ///< The first position.
};

/// One falling frog.
class zvBalloonDropLogic {
 public:
  zvBalloonDropLogic(zvLCDBalloonFrogsAvatar* figure, const zvLCDBalloonPath& onPath, int stepTime)
      : frogs(figure), speed(stepTime), path(onPath) {}

  zvLCDBalloonFrogsAvatar* frogs;
  int speed = 1000;        ///< Milliseconds a step.
  int currentStep = -1;    ///< The position shown, -1 for none.
  int startPosition = -1;  ///< Where it shows at its first step, -1 for none.
  zvLCDBalloonPath path;
  bool isTicking = false;
  bool isPaused = false;

  static void StartFrog(const std::shared_ptr<zvBalloonDropLogic>& frog);
  static void StartFrogAt(const std::shared_ptr<zvBalloonDropLogic>& frog, int step);
  /// Starts its loop again after its figure's deactivation ended it.
  static void ResumeFrog(const std::shared_ptr<zvBalloonDropLogic>& frog);
  void EndBalloonFrog();
  bool IsValid() const;

 private:
  static void StartLoop(const std::shared_ptr<zvBalloonDropLogic>& frog);
  static Routine StepLoop(std::shared_ptr<zvBalloonDropLogic> self, int run);
  /// One step after a wait.
  void Step();
  int _run = 0;
  bool _looping = false;
};

/// The falling frogs.
class zvLCDBalloonFrogsAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDBalloonFrogsAvatar, zvLCDAvatar);

 public:
  List<zvLCDBalloonPath> paths;  ///< The one of id 0 first.
  List<std::shared_ptr<zvBalloonDropLogic>> balloonDropLogics;
  bool isPaused = false;
  Ref<zvLCDHangingFrogAvatar> hangingFrogAvatar;
  Ref<zvLCDSharkVictimAvatar> sharkVictim;
  Ref<zvLCDGame> game;

  void Initialize() override;
  void UpdateState() override;
  void AddBallonFrog(const zvLCDGameSettings& settings);
  void AddBalloonFrogAt(int pathIndex, int step);
  int activeBalloonFrogs() const { return balloonDropLogics.Count(); }
  void ProcessController() override;
  void Pause();
  void UnPause();
  void NewVictim(int pathId);
  /// Nothing of path 0 at or below the snag.
  bool CheckClear() const;
  void Reset() override;

 private:
  /// Stops and drops the frogs that are no longer valid; `visit` is given each valid one.
  template <class Visit>
  void VisitFrogs(Visit visit);

  Random _chance{0xba11ull};
};

/// The balloon drop game: frogs drift down three paths, and the boat below must be under each.
class zvLCDGameBalloonDrop : public zvLCDGame {
  ZV_TYPE(zvLCDGameBalloonDrop, zvLCDGame);

 public:
  static constexpr int kSlowestStep = 250;  ///< Milliseconds.

  Ref<zvLCDBalloonFrogsAvatar> balloonFrogs;
  Ref<zvLCDTrampolineAvatar> boatAvatar;

  /// The boat's position that saves a frog of the path.
  static int BoatPositionFor(int pathId);

  void InitializeGameA() override;
  void InitializeGameB() override;
  void StartTimeGame() override;
  void ResetGame() override;
  void UpdateGame() override;
  bool Save(int pathId) override;
  void Fail() override;
  void ProcessReset() override;
  void InitializeTimeScreen() override;
  void PerformReset() override;

  zvBalloonGame& settings() const { return static_cast<zvBalloonGame&>(*game); }

 private:
  void NewGame(int launchInterval, int speed);
};

class zvLCDHangingFrogAvatar;

/// The hanging frog's swing.
class zvLCDHanging : public std::enable_shared_from_this<zvLCDHanging> {
 public:
  zvLCDHanging(zvLCDHangingFrogAvatar* owner, int step) : p(owner), delay(step) {}

  zvLCDHangingFrogAvatar* p;
  int currentAnimatorPosition = 0;
  bool isAlternating = false;
  int delay = 500;  ///< Milliseconds.
  bool stopRequested = false;

  void StartHanging();
  void RequestStop() { stopRequested = true; }
  void EndHanging();
  void ResumeHanging();

 private:
  static Routine HangLoop(std::shared_ptr<zvLCDHanging> self, int run);
  int _run = 0;
  bool _looping = false;
};

/// A frog of path 0 caught on the snag, swinging from its balloons for 1 to 9 s before it drops on.
class zvLCDHangingFrogAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDHangingFrogAvatar, zvLCDAvatar);

 public:
  static constexpr int kSwingMilliseconds = 300;
  static constexpr int kDropStep = 3;  ///< Where the frog rejoins the first path.

  List<Ref<zvLCDElement>> elementPositions;  ///< The swing's frames.
  Ref<zvLCDElement> balloons;
  std::shared_ptr<zvLCDHanging> hang;
  bool isHanging = false;
  float hanginteval = 0;  ///< Seconds it hangs at least.
  zvLazyStopWatch hangTime;
  Ref<zvLCDBalloonFrogsAvatar> balloonAvatars;

  void Initialize() override;
  void UpdateState() override;
  void StartHanging();
  void ProcessController() override;
  bool CanStopHanging();
  void StopHanging();
  void Reset() override;

 private:
  Random _chance{0x4a6ull};
};

/// The shark's run across the water: a swim, or an attack that carries the victims off.
class zvSharkLogic : public std::enable_shared_from_this<zvSharkLogic> {
 public:
  explicit zvSharkLogic(zvLCDSharkAvatar* owner) : shark(owner) {}

  zvLCDSharkAvatar* shark;
  bool isTicking = false;
  int speed = 1000;  ///< Milliseconds a step now.
  int currentStep = -1;
  int limit = 4;  ///< The position at which the run ends.
  int startPosition = -1;
  int swimSpeed = 1000;
  int attackSpeed = 300;
  bool isAttacking = false;

  void SharkStartSwim(int start);
  void SharkStartAttack(int start);
  void EndShark();
  bool IsValid() const { return isTicking; }

 private:
  void StartLoop();
  static Routine RunLoop(std::shared_ptr<zvSharkLogic> self, int run);
  int _run = 0;
  bool _looping = false;
};

/// The shark, at six places along the water.
class zvLCDSharkAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDSharkAvatar, zvLCDAvatar);

 public:
  Ref<zvLCDSharkVictimAvatar> victim;  ///< Found on its own object when not set.
  Ref<zvLCDGame> game;
  std::shared_ptr<zvSharkLogic> logic;
  float randomInterval = 3;  ///< Seconds of quiet before the next swim.
  zvLazyStopWatch swimTime;

  void Initialize() override;
  void ProcessController() override;
  void ScheduleMeal();
  void Reset() override;

 private:
  Random _chance{0x5a4cull};
};

/// The lost frogs, carried along by the attacking shark.
class zvLCDSharkVictimAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDSharkVictimAvatar, zvLCDAvatar);

 public:
  Ref<zvLCDSharkAvatar> shark;  ///< Found on its own object when not set.
  Ref<zvLCDGame> game;          ///< Not used.
  List<int> victims;            ///< Their positions.

  void Initialize() override;
  void AddVictim(int pathId);
  void UpdateLocation(int sharkPosition);
  void ProcessController() override;
  /// Empties the victims too, so that a frog caught in an attack is not drawn in the next game.
  void Reset() override;
};

}  // namespace game::zvArcade::LCD
