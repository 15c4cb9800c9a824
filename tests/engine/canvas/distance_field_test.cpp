/*
 * Draws shapes of known distance as coverage, turns them into distance fields and checks how far
 * the fields stray from the truth. A Shape holds both the exact distance function and the picture
 * sampled from it; Measure builds a field from the picture and holds it against the function. The
 * last test needs no Shape and feeds a blank and a solid picture of 2 by 2 straight in.
 */
#include "engine/canvas/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int kSide = 48;
constexpr int kSamples = 16;  ///< Along each side of a pixel, to find its coverage.

/// A shape given by its signed distance in pixels, positive inside, drawn as coverage.
struct Shape {
  // The body calls the member distance, because the parameter has already been moved from when it
  // runs.
  explicit Shape(std::function<double(double, double)> shape) : distance(std::move(shape)) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        int inside = 0;
        for (int sample = 0; sample < kSamples * kSamples; ++sample) {
          // Samples lie at the centres of a 16 by 16 grid, from 1/32 to 31/32 along each side.
          // With 128 of the 256 inside, the coverage is 127.5, rounded to 128.
          inside += distance(x + (sample % kSamples + 0.5) / kSamples, y + (sample / kSamples + 0.5) / kSamples) > 0;
        }
        coverage[y * kSide + x] = static_cast<uint8_t>(std::lround(inside * 255.0 / (kSamples * kSamples)));
      }
    }
  }

  std::function<double(double, double)> distance;
  std::array<uint8_t, kSide * kSide> coverage{};
};

struct Error {
  double mean = 0;
  double worst = 0;
};

/// Compares the field with the true distance, in pixels, wherever that is within the field's reach.
Error Measure(const Shape& shape) {
  const DistanceField field = DistanceField::FromCoverage(shape.coverage, kSide, kSide, kSide);
  EXPECT_EQ(field.width, kSide + 2 * DistanceField::kSpread);
  EXPECT_EQ(field.height, kSide + 2 * DistanceField::kSpread);
  Error error;
  int count = 0;
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      // The field has a border of kSpread pixels around the picture, so its pixel kSpread is pixel
      // 0 of the picture, whose centre lies at 0.5.
      const double truth = shape.distance(x - DistanceField::kSpread + 0.5, y - DistanceField::kSpread + 0.5);
      if (std::abs(truth) > DistanceField::kSpread - 1) continue;
      const double seen = (field.values[y * field.width + x] - 128) / DistanceField::kLevelsPerPixel;
      error.mean += std::abs(seen - truth);
      error.worst = std::max(error.worst, std::abs(seen - truth));
      ++count;
    }
  }
  // Were no pixel within reach, this would be 0 / 0, and the NaN would fail the caller's
  // EXPECT_LT.
  error.mean /= count;
  return error;
}

TEST(DistanceField, IsWithinAFractionOfAPixelOfTheOutline) {
  const double middle = kSide / 2.0 + 0.17;
  const Shape shapes[] = {
      // A ring curves both ways.
      Shape([=](double x, double y) {
        const double radius = std::hypot(x - middle, y - middle + 0.3);
        return std::min(20 - radius, radius - 9);
      }),
      // A thick slanting stroke with round ends.
      Shape([](double x, double y) {
        const double fromX = 10.2, fromY = 12.6, toX = 37.9, toY = 31.1;
        // Clamping the projection to the segment makes points beyond an end measure to that end,
        // which rounds it.
        const double along = std::clamp(((x - fromX) * (toX - fromX) + (y - fromY) * (toY - fromY)) /
                                            ((toX - fromX) * (toX - fromX) + (toY - fromY) * (toY - fromY)),
                                        0.0, 1.0);
        return 6.5 - std::hypot(x - fromX - along * (toX - fromX), y - fromY - along * (toY - fromY));
      }),
  };
  for (const Shape& shape : shapes) {
    const Error error = Measure(shape);
    EXPECT_LT(error.mean, 0.05);
    EXPECT_LT(error.worst, 0.4);
  }
}

TEST(DistanceField, AnEmptyOrFullPictureIsAllOutsideOrAllInside) {
  std::array<uint8_t, 4> empty{};
  const DistanceField none = DistanceField::FromCoverage(empty, 2, 2, 2);
  EXPECT_TRUE(std::ranges::all_of(none.values, [](uint8_t value) { return value == 0; }));

  std::array<uint8_t, 4> full{255, 255, 255, 255};
  const DistanceField block = DistanceField::FromCoverage(full, 2, 2, 2);
  const auto at = [&](int x, int y) { return block.values[y * block.width + x]; };
  const int inside = DistanceField::kSpread;
  EXPECT_GT(at(inside, inside), 128);
  // This pixel's centre is half a pixel outside the block, and the one above half a pixel inside,
  // so the outline at 128 must fall between them.
  EXPECT_LT(at(inside - 1, inside), 128);
  EXPECT_EQ(at(0, 0), 0);
}

}  // namespace
}  // namespace engine
