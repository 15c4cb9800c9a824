#include "engine/canvas/distance_field.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"

namespace engine {
namespace {

/// How far the outline lies from the middle of a pixel of that coverage, along the outline's unit normal. Exact for a
/// straight outline, which is what it is within a pixel.
float EdgeOffset(Vec2 normal, float coverage) {
  float along = std::abs(normal.x);
  float across = std::abs(normal.y);
  if (along < across) std::swap(along, across);
  if (across == 0) return 0.5f - coverage;
  // Below this coverage the outline cuts off a corner of the pixel alone.
  const float corner = 0.5f * across / along;
  if (coverage < corner) return 0.5f * (along + across) - std::sqrt(2 * along * across * coverage);
  if (coverage < 1 - corner) return (0.5f - coverage) * along;
  return -0.5f * (along + across) + std::sqrt(2 * along * across * (1 - coverage));
}

/// The coverage around a glyph, with its margin, and where the outline passes through each pixel.
class Outline {
 public:
  Outline(std::span<const uint8_t> coverage, int width, int height, int rowBytes)
      : _coverage(coverage), _width(width), _height(height), _rowBytes(rowBytes) {}

  /// 0 to 1, in the widened picture; 0 in the margin.
  float At(int x, int y) const {
    x -= DistanceField::kSpread;
    y -= DistanceField::kSpread;
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _coverage[static_cast<size_t>(y) * _rowBytes + x] / 255.0f;
  }

  bool IsCrossed(int x, int y) const {
    const float coverage = At(x, y);
    if (coverage > 0 && coverage < 1) return true;
    return coverage == 1 && (At(x - 1, y) == 0 || At(x + 1, y) == 0 || At(x, y - 1) == 0 || At(x, y + 1) == 0);
  }

  /// Towards more coverage, by Sobel's weights.
  Vec2 Normal(int x, int y) const {
    const Vec2 gradient((At(x + 1, y - 1) + 2 * At(x + 1, y) + At(x + 1, y + 1)) -
                            (At(x - 1, y - 1) + 2 * At(x - 1, y) + At(x - 1, y + 1)),
                        (At(x - 1, y + 1) + 2 * At(x, y + 1) + At(x + 1, y + 1)) -
                            (At(x - 1, y - 1) + 2 * At(x, y - 1) + At(x + 1, y - 1)));
    return Normalized(gradient);
  }

 private:
  std::span<const uint8_t> _coverage;
  int _width;
  int _height;
  int _rowBytes;
};

}  // namespace

DistanceField DistanceField::FromCoverage(std::span<const uint8_t> coverage, int width, int height, int rowBytes) {
  constexpr float kFar = 1e12f;
  const Outline outline(coverage, width, height, rowBytes);
  DistanceField field{.width = width + 2 * kSpread, .height = height + 2 * kSpread};
  const int count = field.width * field.height;

  // Each pixel keeps the nearest point of the outline found so far, and the square of its distance.
  std::vector<Vec2> nearest(count, Vec2(kFar));
  std::vector<float> squares(count, kFar);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      if (!outline.IsCrossed(x, y)) continue;
      const Vec2 normal = outline.Normal(x, y);
      const Vec2 toEdge = normal * EdgeOffset(normal, outline.At(x, y));
      nearest[y * field.width + x] = Vec2(x, y) + toEdge;
      squares[y * field.width + x] = LengthSquared(toEdge);
    }
  }

  // Two sweeps hand the points on to the neighbours that they are nearer to, measuring the real distance each time.
  const auto offer = [&](int x, int y, int dx, int dy) {
    const int fromX = x + dx;
    const int fromY = y + dy;
    if (fromX < 0 || fromY < 0 || fromX >= field.width || fromY >= field.height) return;
    const Vec2 candidate = nearest[fromY * field.width + fromX];
    const int at = y * field.width + x;
    if (const float square = LengthSquared(Vec2(x, y) - candidate); square < squares[at]) {
      squares[at] = square;
      nearest[at] = candidate;
    }
  };
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      offer(x, y, -1, -1);
      offer(x, y, 0, -1);
      offer(x, y, 1, -1);
      offer(x, y, -1, 0);
    }
    for (int x = field.width - 1; x >= 0; --x) offer(x, y, 1, 0);
  }
  for (int y = field.height - 1; y >= 0; --y) {
    for (int x = field.width - 1; x >= 0; --x) {
      offer(x, y, 1, 1);
      offer(x, y, 0, 1);
      offer(x, y, -1, 1);
      offer(x, y, 1, 0);
    }
    for (int x = 0; x < field.width; ++x) offer(x, y, -1, 0);
  }

  field.values.resize(count);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const float side = outline.At(x, y) >= 0.5f ? 1.0f : -1.0f;
      const float level = 128 + side * std::sqrt(squares[y * field.width + x]) * kLevelsPerPixel;
      field.values[y * field.width + x] = static_cast<uint8_t>(std::clamp(std::lround(level), 0L, 255L));
    }
  }
  return field;
}

}  // namespace engine
