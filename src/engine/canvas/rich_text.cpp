/*
 * Turns UTF-8 text with simple tags into styled characters, or into the same bytes without the
 * tags. Both loops first offer the front of the remaining text to the tag state and take a
 * character or byte only when no known tag is there. Each turn shortens the view, which is what
 * ends the loops.
 */
#include "engine/canvas/rich_text.h"

#include <bit>
#include <map>

namespace engine {

namespace {

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence. For 0xC3 0xA9 that is 2, the mask 0x7F
  // >> 2 leaves 3 of the first byte, and 3 << 6 | 0x29 is 0xE9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A continuation byte with no lead has a single leading one. It is already taken off the text,
  // so decoding goes on behind it.
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The byte that breaks off a sequence stays in the text and is decoded next, as a start of its
    // own.
    if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::optional<Color> ColorOfTag(std::string_view value) {
  static const std::map<std::string_view, Color> kNamed = {
      {"white", kWhite}, {"grey", kGrey},     {"black", kBlack}, {"red", kRed},         {"green", kGreen},
      {"blue", kBlue},   {"yellow", kYellow}, {"cyan", kCyan},   {"magenta", kMagenta}, {"orange", {1, 0.65f, 0, 1}},
  };
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
  const auto found = kNamed.find(value);
  return found == kNamed.end() ? ParseColor(value) : found->second;
}

/// The tags that are open at some place in a text.
class OpenTags {
 public:
  /// Takes a tag off the front of `text`, if a known one is there.
  bool Take(std::string_view& text) {
    const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    // A failed tag leaves the text as it was, so the caller reads its opening bracket as a plain
    // character.
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  StyledCharacter Style(char32_t code) const {
    return {code, _bold > 0, _italic > 0, _colors.empty() ? std::nullopt : std::optional(_colors.back())};
  }

 private:
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    const bool closes = tag.starts_with('/');
    const std::string_view name = tag.substr(closes ? 1 : 0);
    if (name == "b" || name == "i") {
      int& depth = name == "b" ? _bold : _italic;
      // Counting lets tags nest: bold opened twice and closed once is still bold. A closing tag
      // too many stays at 0 and cannot cancel a later opening one.
      depth = std::max(0, depth + (closes ? -1 : 1));
      return true;
    }
    if (tag == "/color") {
      if (!_colors.empty()) _colors.pop_back();
      return true;
    }
    const auto color = tag.starts_with(kColor) ? ColorOfTag(tag.substr(kColor.size())) : std::nullopt;
    if (color) _colors.push_back(*color);
    return color.has_value();
  }

  int _bold = 0;
  int _italic = 0;
  std::vector<Color> _colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool tags) {
  std::vector<StyledCharacter> characters;
  OpenTags open;
  while (!text.empty()) {
    if (tags && open.Take(text)) continue;
    const char32_t code = TakeCharacter(text);
    if (code != '\r') characters.push_back(open.Style(code == '\t' ? U' ' : code));
  }
  return characters;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  OpenTags open;
  while (!text.empty()) {
    if (open.Take(text)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
