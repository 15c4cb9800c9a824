#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Draws a text in sprite letters. Does nothing yet.
// TODO(sprite text): only declared; the letters, their sprites and their colour are not built.
class TextDisplaySprites : public Component {
  ZV_TYPE(TextDisplaySprites, Component);

 public:
  float totalPhraseWidth = 0;

  void DrawText(std::string_view /*text*/) { LogNotBuilt("TextDisplaySprites.DrawText"); }
  void SetSpriteColor(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {
    LogNotBuilt("TextDisplaySprites.SetSpriteColor");
  }
};

}  // namespace game
