#pragma once

#include "game/prelude.h"

namespace game {

/// Only the letters of ASCII change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// With a comma between the thousands, as in "12,500".
std::string FormatThousands(int64_t number);

}  // namespace game
