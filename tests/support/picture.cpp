#include "support/picture.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

float Difference(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

}  // namespace

Picture::Picture(std::string_view name) : pixels(Graphics::Get().Screenshot()) {
  if (name.empty()) return;
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(pixels.WritePng(folder / fmt::format("{}.png", name)));
}

Color Picture::At(float x, float y) const {
  const glm::ivec2 pixel(Vec2(x, y) * Vec2(pixels.width, pixels.height));
  return pixels.Pixel(pixel.x, pixel.y);
}

Color Picture::At(const Camera& camera, const Vec3& point) const {
  const glm::ivec2 pixel(camera.WorldToScreen(point));
  return pixels.Pixel(pixel.x, pixel.y);
}

float Picture::ShareOf(Color color, float tolerance) const {
  int count = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) count += Difference(pixels.Pixel(x, y), color) <= tolerance;
  }
  return static_cast<float>(count) / static_cast<float>(pixels.width * pixels.height);
}

testing::AssertionResult LooksLike(Color seen, Color expected, float tolerance) {
  return testing::AssertionResult(Difference(seen, expected) <= tolerance)
         << "saw " << ToHex(seen) << " for " << ToHex(expected);
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

}  // namespace engine
