/*
 * Converts colours between text, HSV, light amounts and the sRGB parts of Color. Text is packed
 * into one 32-bit number when read, and parts are clamped to bytes when written.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseColor(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is not a hex digit, as in "#12345g".
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  return ColorFromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

std::string ToHex(Color color) {
  const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color FromHsv(Hsv hsv) {
  const auto part = [&](float offset) {
    // The offsets shift one wave to suit each part: hue 0 at full saturation and value gives 1, 0,
    // 0.
    const float sector = Repeat(offset + hsv.h * 6, 6);
    return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
  };
  return {part(5), part(3), part(1)};
}

Hsv ToHsv(Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float chroma = value - std::min({color.r, color.g, color.b});
  // Greys have no chroma and black has no value, and each is a divisor below.
  if (chroma == 0 || value <= 0) return {0, 0, value};
  float sector = 4 + (color.r - color.g) / chroma;
  if (value == color.g) sector = 2 + (color.b - color.r) / chroma;
  // Red is tested last and wins ties: magenta gives -1 here, which Repeat turns into hue 5/6.
  if (value == color.r) sector = (color.g - color.b) / chroma;
  return {Repeat(sector / 6, 1), chroma / value, value};
}

Vec4 ToLinear(Color color) {
  const auto decode = [](float part) {
    return part <= 0.04045f ? part / 12.92f : std::pow((part + 0.055f) / 1.055f, 2.4f);
  };
  return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

}  // namespace engine
