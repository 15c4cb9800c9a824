#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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

/// Draws the screen from `eye` looking at `target`, for a look at what the player's camera does not frame, and
/// writes it as `name`; every camera goes back where it was.
void PictureFrom(std::string_view name, const Vec3& eye, const Vec3& target);

/// Moments of play side by side, four to a row and the first at the top, for a person to judge. Each moment is the
/// part of the screen `widthShare` of its width about its middle by `heightShare` of its height from `bottomShare` up,
/// at half its size.
class ContactSheet {
 public:
  explicit ContactSheet(float widthShare = 0.5f, float heightShare = 0.6f, float bottomShare = 0.2f)
      : _widthShare(widthShare), _heightShare(heightShare), _bottomShare(bottomShare) {}

  /// Takes the screen as things stand.
  void Add();
  /// Takes the screen drawn from `eye` looking at `target`, for a moment the player's camera does not frame.
  void AddFrom(const Vec3& eye, const Vec3& target);
  /// Writes the sheet to `screenshots/<name>.png` in the build folder; nothing when no moment was taken.
  void Write(std::string_view name) const;

 private:
  float _widthShare;
  float _heightShare;
  float _bottomShare;
  std::vector<Bitmap> _cells;
};

/// Whether red, green and blue each differ by no more than `tolerance`.
testing::AssertionResult LooksLike(Color seen, Color expected, float tolerance = 0.03f);
/// 0 for black, 1 for white.
float Brightness(Color color);

}  // namespace engine
