/*
 * Fills a square tile with layered noise for clouds and ripples. Each layer divides the tile into
 * a whole number of cells and wraps its grid corners at that number, so opposite edges meet
 * without a seam; a layer with a fractional period would break this.
 */
#include "engine/render/noise_texture.h"

namespace engine {
namespace {

constexpr int kTileSize = 256;

/// Two numbers in 0..1 for a corner of a grid that repeats after `period` cells.
Vec2 Scatter(Vec2 corner, int period) {
  // Wrapping comes before the conversion to unsigned, which negative numbers would not survive:
  // with a period of 6, corner -1 becomes 5 and corner 6 becomes 0.
  const glm::uvec2 cell(glm::mod(corner, static_cast<float>(period)));
  uint32_t hash = cell.x * 0x9e3779b1u + cell.y * 0x85ebca77u + static_cast<uint32_t>(period) * 0xc2b2ae3du;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  hash = (hash ^ hash >> 12) * 0x297a2d39u;
  hash ^= hash >> 15;
  return Vec2(hash & 0xffff, hash >> 16) / 65535.0f;
}

/// Rolling hills of gradient noise, about 0..1.
float Hills(Vec2 place, int period) {
  const Vec2 point = place * static_cast<float>(period);
  const Vec2 cell = glm::floor(point);
  const auto from = [&](float x, float y) {
    // Each corner gets a slope in a random direction. Neighbouring cells hash the same corner
    // alike, so the hills join up; at a corner itself the result is 0.5.
    const float angle = Scatter(cell + Vec2(x, y), period).x * 2 * kPi;
    return Dot(Vec2(std::cos(angle), std::sin(angle)), point - cell - Vec2(x, y));
  };
  const Vec2 t = point - cell;
  return 0.5f + SmoothStep(SmoothStep(from(0, 0), from(1, 0), t.x), SmoothStep(from(0, 1), from(1, 1), t.x), t.y);
}

/// Round bumps packed side by side, about 0..1.
float Puffs(Vec2 place, int period) {
  const Vec2 point = place * static_cast<float>(period);
  // Starting at 1 keeps the result from going below 0 where no point is near.
  float nearest = 1;
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    // The nearest point may lie in an adjoining cell, so all nine are tried, from (-1, -1) for 0
    // to (1, 1) for 8.
    const Vec2 cell = glm::floor(point) + Vec2(neighbour % 3 - 1, neighbour / 3 - 1);
    nearest = std::min(nearest, LengthSquared(cell + Scatter(cell, period) - point));
  }
  return 1 - nearest;
}

float CloudAt(Vec2 place) {
  return 0.45f * Puffs(place, 6) + 0.6f * Hills(place, 7) + 0.3f * Puffs(place, 19) + 0.1f * Puffs(place, 41) - 0.42f;
}

float RippleAt(Vec2 place) { return 0.7f * Hills(place, 8) + 0.3f * Hills(place, 19); }

}  // namespace

Bitmap MakeNoiseTile() {
  constexpr float kPixel = 1.0f / kTileSize;
  constexpr float kSlopeScale = 8;
  Bitmap tile(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      const Vec2 place = Vec2(x, y) * kPixel;
      const float ripple = RippleAt(place);
      // The rise to the next pixel right and up. At the last pixel the place reaches 1, which
      // wraps to the opposite edge.
      const Vec2 rise = Vec2(RippleAt(place + Vec2(kPixel, 0)), RippleAt(place + Vec2(0, kPixel))) - ripple;
      const Vec2 slope = rise * kSlopeScale + 0.5f;
      tile.SetPixel(x, y, {CloudAt(place), ripple, slope.x, slope.y});
    }
  }
  return tile;
}

}  // namespace engine
