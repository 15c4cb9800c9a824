#pragma once

#include <memory>

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {
class zvPhysicalButtonPropController;
class zvPlayer;
}  // namespace game

namespace game::zvArcade::LCD {

class zvLCDClockSystem;
class zvLCDLives;

/// What runs on a handheld device.
class zvLCDProgram : public Component {
  ZV_TYPE(zvLCDProgram, Component);

 public:
  bool inited = false;

  bool running() const { return _running; }

  void Init();
  virtual void Initialize() {}
  /// Called when `running` changes.
  virtual void UpdateState() {}
  virtual void RunProgram() { SetRunning(true); }
  virtual void StopProgram() { SetRunning(false); }
  /// Each frame from its device.
  virtual void ProcessProgram() {}
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void Reset() {}
  virtual void Restart() {}

 protected:
  void SetRunning(bool value);

 private:
  bool _running = false;
};

ZV_ENUM(zvGameAndClockState, GAME, TIME, RESET, GAMEOVER);

/// The settings of one game played: a new record for every game.
struct zvLCDGameSettings {
  virtual ~zvLCDGameSettings() = default;

  int speed = 1000;  ///< Milliseconds a step of a falling figure.
  int score = 0;
  int livesUsed = 0;                 ///< Misses so far.
  int minimumLaunchInterval = 5000;  ///< Milliseconds.
  int launched = 0;                  ///< Figures launched so far.
};

/// A handheld game: its state, the game buttons, the score and misses in play and the time otherwise, and its sounds.
class zvLCDGame : public zvLCDProgram {
  ZV_TYPE(zvLCDGame, zvLCDProgram);

 public:
  static constexpr int kMissesPerGame = 3;

  zvLazyStopWatch launchBotTime;  ///< Since the last launch.
  Ref<zvLCDLives> lives;
  zvGameAndClockState state = zvGameAndClockState::TIME;
  Ref<zvLCDClockSystem> clock;
  Ref<zvPhysicalButtonPropController> GameA_Button;
  Ref<zvPhysicalButtonPropController> GameB_Button;
  Ref<zvPhysicalButtonPropController> Time_Button;  ///< Kept for the scene; the device listens to it.
  std::shared_ptr<zvLCDGameSettings> game = std::make_shared<zvLCDGameSettings>();
  List<Ref<AudioClip>> movementSounds;
  List<Ref<AudioClip>> actionSounds;
  List<Ref<AudioClip>> failSounds;
  int lastMovementSound = 0;  ///< The next clip of each list.
  int lastActionSound = 0;
  int lastFailSound = 0;
  int randomInterval = 100;  ///< Milliseconds more before the next launch.
  bool wasTop = true;        ///< The side of the last launch, where a game has two.

  void Initialize() override;
  void ProcessProgram() override;
  /// To `RESET`.
  void Reset() override;
  void Restart() override { TimePress(); }

  void StartGameA();
  void StartGameB();
  virtual void InitializeGameA();
  virtual void InitializeGameB();
  virtual void ResetGame();
  virtual void InitializeTimeScreen() {}
  virtual void StartTimeGame() {}
  /// From `RESET` or `GAMEOVER` to the time screen.
  virtual void TimePress();
  virtual void PerformReset() {}
  virtual void UpdateGame() {}
  virtual void ProcessTime() {}
  virtual void ProcessReset() {}
  virtual void ProcessGameOver();
  /// Whether the catcher saved the figure at `location`.
  virtual bool Save(int /*location*/) { return false; }
  /// A miss.
  virtual void Fail() {}

  void ProcessGame();
  void PlayMovementSound(bool force = false);
  void PlayActionSound(bool force = false);
  void PlayFailSound(bool force = false);

 protected:
  /// Draws a whole number from `low` to `high`, both included, from the game's own stream.
  int Draw(int low, int high);
  float Draw(float low, float high);

 private:
  void PlaySound(const List<Ref<AudioClip>>& clips, int& next, bool force);

  Random _chance{0x1cdull};
};

}  // namespace game::zvArcade::LCD
