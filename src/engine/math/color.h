#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

/// An sRGB colour with straight alpha, each part in 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
};

/// Hue, saturation and value, each in 0..1.
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};

// Arithmetic includes alpha.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
constexpr Color operator*(float k, Color x) { return x * k; }

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
constexpr Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
/// Blends with `t` clamped to 0..1.
constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

/// From parts in 0..255.
constexpr Color ColorFromBytes(int r, int g, int b, int a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// Writes "#rrggbbaa".
std::string ToHex(Color color);

/// The hue wraps round.
Color FromHsv(Hsv hsv);
Hsv ToHsv(Color color);

/// The amounts of light that the colour stands for, with alpha unchanged.
Vec4 ToLinear(Color color);

}  // namespace engine

/// Prints "(r, g, b, a)".
template <>
struct fmt::formatter<engine::Color> : fmt::formatter<engine::Vec4> {
  template <class Context>
  auto format(const engine::Color& color, Context& context) const {
    return fmt::formatter<engine::Vec4>::format(engine::ToVec4(color), context);
  }
};
