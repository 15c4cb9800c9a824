#pragma once

#include <memory>

#include "game/activities/lcd/lcd_controllers.h"

namespace game {
class zvPhysicalButtonPropController;
}  // namespace game

namespace game::zvArcade::LCD {

/// A figure drawn at one of a fixed set of positions, each a segment. It redraws only after it was marked dirty.
class zvLCDAvatar : public zvLCDController {
  ZV_TYPE(zvLCDAvatar, zvLCDController);

 public:
  List<Ref<zvLCDElement>> elements;  ///< The positions, from 0.
  List<int> activeAvatars;           ///< The occupied positions.
  bool avatarsUpdated = false;       ///< Needs redrawing.

  void IsDirty() { avatarsUpdated = true; }
  void ProcessController() override;
  /// Lights the occupied positions and darkens the rest; positions out of range are passed over.
  void Redraw();
};

/// The player's catcher, moved a position at a time by two buttons. Entry 0 of `activeAvatars` is where it is.
class zvLCDTrampolineAvatar : public zvLCDAvatar {
  ZV_TYPE(zvLCDTrampolineAvatar, zvLCDAvatar);

 public:
  Ref<zvPhysicalButtonPropController> LButton;
  Ref<zvPhysicalButtonPropController> RButton;
  bool listeningToPlayer = false;

  void Initialize() override;
  void ListenToPlayer();
  void StopListeningToPlayer();
  void MoveLeft() { Move(-1); }
  void MoveRight() { Move(1); }
  /// Clamped to the positions there are.
  void Move(int step);
  void MoveTo(int position);
  /// Stops listening; it is not redrawn.
  void Reset() override;
};

class zvLCDAlternatingElement;

/// Lights one position after another, every `delay` milliseconds.
class zvLCDAlternator : public std::enable_shared_from_this<zvLCDAlternator> {
 public:
  explicit zvLCDAlternator(zvLCDAlternatingElement* owner) : p(owner) {}

  zvLCDAlternatingElement* p;
  int currentAnimatorPosition = 0;
  bool isAlternating = false;
  int delay = 500;  ///< Milliseconds.

  void StartAlternating();
  void EndAlternating();

 private:
  static Routine AlternateLoop(std::shared_ptr<zvLCDAlternator> self, int run);
  int _run = 0;  ///< Which started loop is the live one.
};

/// A decoration that cycles through its positions whenever the device runs, such as rolling waves.
class zvLCDAlternatingElement : public zvLCDController {
  ZV_TYPE(zvLCDAlternatingElement, zvLCDController);

 public:
  List<Ref<zvLCDElement>> elementPositions;
  int alternateDelay = 200;  ///< Milliseconds.
  std::shared_ptr<zvLCDAlternator> alternator;

  void Initialize() override;
  void UpdateState() override;
};

class zvLCDWarningFrog;

/// Waves the warning frog's arms, a position every 500 ms.
class zvLCDAnimateArms : public std::enable_shared_from_this<zvLCDAnimateArms> {
 public:
  static constexpr int kWaveMilliseconds = 500;

  explicit zvLCDAnimateArms(zvLCDWarningFrog* owner) : frog(owner) {}

  zvLCDWarningFrog* frog;
  int currentArmPosition = 0;
  bool isWaving = false;

  void StartWaving();
  void EndWaving();

 private:
  static Routine WaveLoop(std::shared_ptr<zvLCDAnimateArms> self, int run);
  int _run = 0;
};

/// A frog that waves its arms whenever the device runs.
class zvLCDWarningFrog : public zvLCDController {
  ZV_TYPE(zvLCDWarningFrog, zvLCDController);

 public:
  Ref<zvLCDElement> body;
  List<Ref<zvLCDElement>> armPositions;
  std::shared_ptr<zvLCDAnimateArms> arms;

  void Initialize() override;
  void UpdateState() override;
};

/// Whether a loop's owner is still there and running, which every timed loop asks before it waits.
bool IsLive(const zvLCDController* owner);

}  // namespace game::zvArcade::LCD
