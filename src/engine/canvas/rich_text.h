#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A character with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
};

/// Decodes UTF-8, with a replacement character for what is malformed. With `tags` it heeds <b>, <i> and
/// <color=#rrggbb> or <color=red>; anything else in angle brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool tags);

/// The text as a reader sees it.
std::string WithoutTags(std::string_view text);

}  // namespace engine
