#pragma once

#include "game/prelude.h"

namespace game {

/// Draws a text in sprite letters.
// TODO(ui): sprite text is only declared.
class TextDisplaySprites : public Component {
  ZV_TYPE(TextDisplaySprites, Component);

 public:
  float totalPhraseWidth = 0;

  void DrawText(std::string_view /*text*/) {}
};

}  // namespace game
