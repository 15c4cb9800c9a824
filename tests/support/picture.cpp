/*
 * Turns the engine's screen into bitmaps that tests can measure or save. A Picture takes its
 * screenshot as it is built, and the other functions read its pixels or write them out as a PNG.
 * Views from aside move every camera for the length of one callback and then put them back. A
 * contact sheet gathers cropped, shrunken cells over time and joins them only when it is written.
 * Rows of pixels count from the bottom throughout.
 */
#include "support/picture.h"

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

// The largest gap of the three channels, so one channel that is off cannot be averaged away. Alpha
// plays no part.
float Difference(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

/// Writes `screenshots/<name>.png` in the build folder.
void WriteScreenshot(const Bitmap& bitmap, std::string_view name) {
  // Found from the running program and not from the working directory: for build/tests/run, two
  // steps up and down again give build/screenshots.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(bitmap.WritePng(folder / fmt::format("{}.png", name)));
}

/// Runs `take` with every camera at `eye` looking at `target`, then puts each back where it was.
void FromAside(const Vec3& eye, const Vec3& target, const std::function<void()>& take) {
  struct Pose {
    Ref<Camera> camera;
    Vec3 position;
    Quat rotation;
  };
  List<Pose> poses;
  for (const auto& camera : Camera::All()) {
    poses.Add({camera, camera->Owner()->Position(), camera->Owner()->Rotation()});
    // All cameras move, so it does not matter which of them draws the screen.
    camera->Owner()->SetPose(eye, LookRotation(target - eye));
  }
  take();
  for (const auto& pose : poses) pose.camera->Owner()->SetPose(pose.position, pose.rotation);
}

}  // namespace

Picture::Picture(std::string_view name) : pixels(Graphics::Get().Screenshot()) {
  if (!name.empty()) WriteScreenshot(pixels, name);
}

void ContactSheet::Add() {
  constexpr int kShrink = 2;
  const Picture shot;
  const Bitmap& screen = shot.pixels;
  // With the default shares, a screen of 1920 by 1080 is cut to 960 by 648 from (480, 216), and
  // the cell becomes 480 by 324. The height and bottom shares may add up to 1 at most, or the cut
  // would run past the top.
  const int width = static_cast<int>(static_cast<float>(screen.width) * _widthShare);
  const int height = static_cast<int>(static_cast<float>(screen.height) * _heightShare);
  const int left = (screen.width - width) / 2;
  const int bottom = static_cast<int>(static_cast<float>(screen.height) * _bottomShare);
  Bitmap cell(width / kShrink, height / kShrink);
  for (int y = 0; y < cell.height; ++y) {
    // Takes every second pixel without blending, so details one pixel wide may vanish.
    for (int x = 0; x < cell.width; ++x) cell.SetPixel(x, y, screen.Pixel(left + x * kShrink, bottom + y * kShrink));
  }
  _cells.push_back(std::move(cell));
}

void ContactSheet::AddFrom(const Vec3& eye, const Vec3& target) {
  FromAside(eye, target, [&] { Add(); });
}

void ContactSheet::Write(std::string_view name) const {
  constexpr int kColumns = 4;
  if (_cells.empty()) return;
  const int count = static_cast<int>(_cells.size());
  const int rows = (count + kColumns - 1) / kColumns;
  // The first cell sets the size for all, so the screen must keep its size while moments are being
  // added.
  const int width = _cells[0].width;
  const int height = _cells[0].height;
  Bitmap sheet(width * kColumns, height * rows);
  for (int i = 0; i < count; ++i) {
    const int column = i % kColumns;
    // With five moments there are two rows: moment 0 goes to row 1, the upper one, and moment 4 to
    // row 0.
    const int row = rows - 1 - i / kColumns;  // The first moments at the top.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) sheet.SetPixel(column * width + x, row * height + y, _cells[i].Pixel(x, y));
    }
  }
  WriteScreenshot(sheet, name);
}

Color Picture::At(float x, float y) const {
  // Fractions must stay below 1: at exactly 1 the result is one pixel past the edge.
  const glm::ivec2 pixel(Vec2(x, y) * Vec2(pixels.width, pixels.height));
  return pixels.Pixel(pixel.x, pixel.y);
}

Color Picture::At(const Camera& camera, const Vec3& point) const {
  // Uses the camera's pose of now, so it must not have moved since the picture was taken. The
  // point has to be in its view.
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

void PictureFrom(std::string_view name, const Vec3& eye, const Vec3& target) {
  // The picture is dropped at once; building it has already written the file. An empty name writes
  // nothing.
  FromAside(eye, target, [&] { Picture{name}; });
}

}  // namespace engine
