#include "game/core/texts.h"

#include <cctype>

namespace game {

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

std::string FormatThousands(int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
  return text;
}

}  // namespace game
