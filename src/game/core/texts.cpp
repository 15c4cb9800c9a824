/*
 * Converts letter case and groups digits, working on copies of the input.
 */
#include "game/core/texts.h"

#include <cctype>

namespace game {

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  // A negative char is not a valid argument to toupper, hence the cast to unsigned first.
  for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

std::string FormatThousands(int64_t number) {
  constexpr size_t kGroup = 3;
  const std::string digits = std::to_string(number);
  const size_t firstDigit = number < 0 ? 1 : 0;
  std::string text = digits.substr(0, firstDigit);
  for (size_t index = firstDigit; index < digits.size(); ++index) {
    // In 12500 three digits remain at index 2, giving 12,500. Skipping the first digit keeps a
    // comma from following the sign in -500.
    if (index > firstDigit && (digits.size() - index) % kGroup == 0) text += ',';
    text += digits[index];
  }
  return text;
}

}  // namespace game
