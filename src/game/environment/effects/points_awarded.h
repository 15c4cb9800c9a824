#pragma once

#include "game/prelude.h"

namespace game {

class TextDisplaySprites;

/// A text that rises, grows and fades where something was scored. A penalty is shown as an award is; only the
/// template that it is shown on tells them apart.
class zvPointsAwarded : public Component {
  ZV_TYPE(zvPointsAwarded, Component);

 public:
  Ref<TextDisplaySprites> textDisplay;
  Color startColor = kWhite;
  Color endColor = kWhite;
  Curve fadeCurve;            ///< From the start colour (0) to the end colour (1) over the life time.
  Curve moveCurve;            ///< Rise and growth over the life time.
  float riseDistance = 1.5f;  ///< Metres at a move of 1.
  float scaleAmount = 1;      ///< Extra scale at a move of 1.
  float lifeTime = 5;         ///< Seconds.
  float killTime = 5;         ///< Seconds; kept for the templates that remove it.
  std::string currencyChar;   ///< Put before a number.
  float startTime = 0;        ///< Seconds of game time when the rise began.
  bool started = false;
  float startLocY = 0;  ///< Metres.
  bool isAutoStart = false;
  std::string autoText = "headshot";

  void SetAward(int value);
  void SetAward(std::string_view text);
  void SetPenalty(int value) { SetAward(value); }
  void SetPenalty(std::string_view text) { SetAward(text); }
  /// Restarts the clock; what it is given is not used.
  void ForceFilter(std::string_view type, int playerNum, float duration);

 protected:
  void Started() override;
  void Frame() override;

 private:
  void StartShowing(std::string_view text);
};

}  // namespace game
