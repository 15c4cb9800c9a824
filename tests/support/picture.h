#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/content/bitmap.h"

namespace engine {

class Camera;

/// The screen at one moment, for tests to look at.
class Picture {
 public:
  /// Draws the screen as things stand. With a name, also writes it to `screenshots/<name>.png` in the build folder.
  explicit Picture(std::string_view name = {});
  explicit Picture(Bitmap bitmap) : pixels(std::move(bitmap)) {}

  /// The colour at fractions of the width and height, from the bottom left.
  Color At(float x, float y) const;
  /// The colour where `camera` shows a point of the world.
  Color At(const Camera& camera, const Vec3& point) const;
  /// How much of the picture has about that colour, 0..1.
  float ShareOf(Color color, float tolerance = 0.1f) const;

  Bitmap pixels;
};

/// Whether red, green and blue each differ by no more than `tolerance`.
testing::AssertionResult LooksLike(Color seen, Color expected, float tolerance = 0.03f);
/// 0 for black, 1 for white.
float Brightness(Color color);

}  // namespace engine
