#pragma once

#include <memory>

#include "game/activities/lcd/lcd_figures.h"
#include "game/activities/lcd/lcd_game.h"

namespace game::zvArcade::LCD {

class zvLCDKittensAvatar;
class zvLCDLaunchKittensAvatar;
class zvLCDFailKittens;

/// The settings of one kitten rescue game.
struct zvKittenGame : zvLCDGameSettings {
  int kittens = 1;  ///< The most kittens on the course at once.
};

/// One kitten bouncing along the course.
class zvKittenLogic {
 public:
  zvKittenLogic(zvLCDKittensAvatar* figure, zvLCDLaunchKittensAvatar* launch, int stepTime, int positions)
      : kitten(figure), launchKittens(launch), speed(stepTime), kittenMax(positions) {}

  zvLCDKittensAvatar* kitten;
  zvLCDLaunchKittensAvatar* launchKittens;
  int speed = 1000;  ///< Milliseconds a step.
  int kittenStep = -1;
  int startPosition = -1;
  bool isTicking = false;
  int kittenMax = 0;  ///< The course's positions.

  static void StartKitten(const std::shared_ptr<zvKittenLogic>& kitten, int start);
  static void ResumeKitten(const std::shared_ptr<zvKittenLogic>& kitten);
  void EndKitten();
  bool IsValid() const;

 private:
  static void StartLoop(const std::shared_ptr<zvKittenLogic>& kitten);
  static Routine StepLoop(std::shared_ptr<zvKittenLogic> self, int run);
  void Step();
  int _run = 0;
  bool _looping = false;
};

/// The kittens on the course.
class zvLCDKittensAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDKittensAvatar, zvLCDAvatar);

 public:
  static constexpr int kHomeStretch = 18;  ///< The course's first position on the way into the van.

  List<int> dangerLocations;  ///< Entry i needs the trampoline at position i.
  List<std::shared_ptr<zvKittenLogic>> kittenLogics;
  Ref<zvLCDLaunchKittensAvatar> launchKittens;
  Ref<zvLCDGame> game;

  void Initialize() override;
  void UpdateState() override;
  void AddKitten(const zvLCDGameSettings& settings, bool top);
  int activeKittens() const { return kittenLogics.Count(); }
  void ProcessController() override;
  bool HomeStretch() const;
  /// It is not redrawn: the kittens drawn last stay until the next redraw.
  void Reset() override;
};

/// Where the next kitten waits to jump: position 0 the top window, 1 the bottom one.
class zvLCDLaunchKittensAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDLaunchKittensAvatar, zvLCDAvatar);

 public:
  void TopKitten(int number);
  void BottomKitten(int number);
  void Reset() override;
};

class zvLCDFailKittens;

/// Darkens a fail marker a second after it lit.
class zvLCDFadeOutLogic : public std::enable_shared_from_this<zvLCDFadeOutLogic> {
 public:
  zvLCDFadeOutLogic(zvLCDFailKittens* figure, int marker) : id(marker), avatar(figure) {}

  int delay = 1000;  ///< Milliseconds.
  bool isTicking = false;
  int id;
  zvLCDFailKittens* avatar;

  void StartFade();
  void EndFade() { isTicking = false; }
  bool IsValid() const { return isTicking; }

 private:
  static Routine Fade(std::shared_ptr<zvLCDFadeOutLogic> self);
  bool _started = false;
};

/// The fail markers, one for each danger point.
class zvLCDFailKittens : public zvLCDAvatar {
  ZV_TYPE(zvLCDFailKittens, zvLCDAvatar);

 public:
  List<std::shared_ptr<zvLCDFadeOutLogic>> logics;

  void FailKitten(int dangerIndex);
  void Reset() override;
};

/// The kitten rescue game: kittens bounce from a burning house's windows to the van, over the trampoline.
class zvLCDGameKittenRescue : public zvLCDGame {
  ZV_TYPE(zvLCDGameKittenRescue, zvLCDGame);

 public:
  static constexpr int kSlowestStep = 250;  ///< Milliseconds.

  Ref<zvLCDKittensAvatar> kittens;
  Ref<zvLCDLaunchKittensAvatar> launchKittens;
  Ref<zvLCDFailKittens> failKittens;
  Ref<zvLCDTrampolineAvatar> trampolineAvatar;
  Ref<zvLCDElement> van;
  Ref<zvLCDElement> catcher;

  void InitializeGameA() override;
  void InitializeGameB() override;
  void StartTimeGame() override;
  /// Empties the launch figure too, so that a kitten left waiting at game over never holds up the next game.
  void ResetGame() override;
  void UpdateGame() override;
  bool Save(int dangerIndex) override;
  void Fail() override;
  void ProcessReset() override;
  void ProcessGameOver() override;
  void InitializeTimeScreen() override;
  void PerformReset() override;

  zvKittenGame& settings() const { return static_cast<zvKittenGame&>(*game); }

 private:
  void NewGame(int speed);
};

}  // namespace game::zvArcade::LCD
