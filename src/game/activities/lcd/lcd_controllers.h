#pragma once

#include <memory>

#include "game/prelude.h"

namespace game {
class zvPlayer;
}  // namespace game

namespace game::zvArcade::LCD {

class zvLCDElement;
class zvLCDClockSystem;

/// The display logic of a handheld game: it owns a group of segments and decides which of them are lit.
class zvLCDController : public Component {
  ZV_TYPE(zvLCDController, Component);

 public:
  bool inited = false;

  bool activated() const { return _activated; }

  void Init();
  void Activate() { SetActivated(true); }
  void Deactivate() { SetActivated(false); }

  /// Called when `activated` changes.
  virtual void UpdateState() {}
  virtual void Initialize() {}
  /// Each frame while its device runs.
  virtual void ProcessController() {}
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void Reset() {}

 protected:
  /// Calls `UpdateState` when the value changes.
  void SetActivated(bool value);

 private:
  bool _activated = false;
};

/// The strokes of a seven-segment digit.
ZV_ENUM(zvLCDNumeralPart, TOP, TOP_LEFT, TOP_RIGHT, MIDDLE, BOTTOM_LEFT, BOTTOM_RIGHT, BOTTOM);

/// A digit's segment, with the stroke it draws.
struct zvLCDNumeralElement {
  ZV_STRUCT(zvLCDNumeralElement);

  zvLCDNumeralPart part = zvLCDNumeralPart::TOP;
  Ref<zvLCDElement> element;
};

/// A character's shape: the strokes lit for it.
struct zvLCDNumeralDefinition {
  ZV_STRUCT(zvLCDNumeralDefinition);

  std::string name;  ///< The character it draws.
  List<zvLCDNumeralPart> parts;
};

/// One digit position. It redraws only when its character changes; a character it has no shape for is blank.
class zvLCDNumeral : public zvLCDController {
  ZV_TYPE(zvLCDNumeral, zvLCDController);

 public:
  List<zvLCDNumeralElement> elements;
  List<zvLCDNumeralDefinition> definitions;
  std::map<std::string, zvLCDNumeralDefinition, std::less<>> defininitionsByName;  ///< The first of a name wins.
  std::string currentDisplayDigit = "3";                                           ///< What to show.
  std::string displayDigit;                                                        ///< What was last drawn.

  void Initialize() override;
  void ProcessController() override;
  void DrawNumber();
  /// Null when no definition has that name.
  const zvLCDNumeralDefinition* FindDefinition(std::string_view name) const;
};

/// A row of digits, left to right.
class zvLCDDigits : public zvLCDController {
  ZV_TYPE(zvLCDDigits, zvLCDController);

 public:
  List<Ref<zvLCDNumeral>> numbers;

  /// One character to each digit; digits past the end keep theirs. `numeric` blanks leading zeros, never the fourth.
  void DisplayDigits(std::string_view text, bool numeric);
};

/// The clock of a clock system: a loop that blinks the colon and writes the time once a second.
class zvLCDClock : public std::enable_shared_from_this<zvLCDClock> {
 public:
  static constexpr int kTickMilliseconds = 1000;

  explicit zvLCDClock(zvLCDClockSystem* owner) : clockSystem(owner) {}

  zvLCDClockSystem* clockSystem;
  bool isTicking = false;           ///< The tick loop's flag.
  std::string timeString = "0000";  ///< Hours then minutes.

  void UpdateTime();
  void StartTicking();
  void EndTicking();
  /// Starts the loop again after its owner's deactivation ended it with the flag still set.
  void ResumeTicking();

 private:
  static Routine TickLoop(std::shared_ptr<zvLCDClock> self, int run);
  int _run = 0;  ///< Which started loop is the live one.
  bool _looping = false;
};

/// The four digits and the colon: the time of day with a blinking colon, or a game's score.
class zvLCDClockSystem : public zvLCDDigits {
  ZV_TYPE(zvLCDClockSystem, zvLCDDigits);

 public:
  Ref<zvLCDElement> colon;
  std::shared_ptr<zvLCDClock> clock;

  void Initialize() override;
  void UpdateState() override;
  /// "8888" with the colon lit.
  void Reset() override;
  void DisplayTime();
  /// The last four digits, leading zeros blank; it stops the clock.
  void DisplayScore(int score);
};

/// The miss markers, in display order.
class zvLCDLives : public zvLCDController {
  ZV_TYPE(zvLCDLives, zvLCDController);

 public:
  List<Ref<zvLCDElement>> lives;

  void DisplayLivesUsed(int used);
  void DisplayLivesLeft(int left);
  /// Every marker lit.
  void Reset() override;
};

}  // namespace game::zvArcade::LCD
