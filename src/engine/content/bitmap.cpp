/*
 * Holds, loads and stores pixels with the bottom row first. Decoding asks for four channels
 * whatever the file has and then flips the rows, while writing flips a copy and leaves the bitmap
 * itself as it was. Reads clamp their position to the edges, and writes outside them do nothing.
 */
#include "engine/content/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

/// Files have the top row first.
void FlipRows(Bitmap& bitmap) {
  const size_t stride = static_cast<size_t>(bitmap.width) * bitmap.channels;
  // Works inwards from both ends: of five rows, 0 swaps with 4 and 1 with 3, and the middle one
  // stays.
  for (int low = 0, high = bitmap.height - 1; low < high; ++low, --high) {
    std::swap_ranges(&bitmap.bytes[low * stride], &bitmap.bytes[(low + 1) * stride], &bitmap.bytes[high * stride]);
  }
}

size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
  // With 4 columns and 4 channels, the pixel at (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  return (static_cast<size_t>(y) * bitmap.width + x) * bitmap.channels;
}

uint8_t ToByte(float part) { return static_cast<uint8_t>(RoundToInt(Clamp01(part) * 255)); }

}  // namespace

Bitmap::Bitmap(int columns, int rows, int channelCount)
    : width(std::max(columns, 0)),
      height(std::max(rows, 0)),
      channels(channelCount),
      bytes(static_cast<size_t>(width) * height * channels) {}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> file) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr, kRgba),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  Bitmap bitmap(width, height);
  std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.begin());
  FlipRows(bitmap);
  return bitmap;
}

std::optional<Bitmap> Bitmap::Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return Decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(stream), {}));
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
  if (bytes.empty()) return false;
  Bitmap flipped = *this;
  FlipRows(flipped);
  return stbi_write_png(file.c_str(), width, height, channels, flipped.bytes.data(), 0) != 0;
}

Color Bitmap::Pixel(int x, int y) const {
  // Without this, a width of 0 would make the upper limit of the clamp -1.
  if (bytes.empty()) return kClear;
  const uint8_t* pixel = &bytes[OffsetOf(*this, Clamp(x, 0, width - 1), Clamp(y, 0, height - 1))];
  if (channels == kAlphaOnly) return ColorFromBytes(255, 255, 255, pixel[0]);
  return ColorFromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const uint8_t parts[kRgba] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // Takes the last parts of the four: all of them for RGBA, only the alpha at index 3 for a single
  // channel.
  std::copy_n(parts + kRgba - channels, channels, &bytes[OffsetOf(*this, x, y)]);
}

}  // namespace engine
