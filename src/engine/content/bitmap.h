#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// Pixels in memory, a byte for each channel, the bottom row first.
struct Bitmap {
  static constexpr int kRgba = 4;
  static constexpr int kAlphaOnly = 1;

  Bitmap() = default;
  /// Transparent black.
  Bitmap(int columns, int rows, int channelCount = kRgba);

  /// From PNG or JPEG; nothing when it is neither.
  static std::optional<Bitmap> Decode(std::span<const uint8_t> file);
  static std::optional<Bitmap> Read(const std::filesystem::path& file);
  /// Answers whether it was written.
  bool WritePng(const std::filesystem::path& file) const;

  /// Clamped to the edges. With one channel it is white of that alpha.
  Color Pixel(int x, int y) const;
  /// Ignored outside the edges.
  void SetPixel(int x, int y, Color color);

  int width = 0;
  int height = 0;
  int channels = kRgba;
  std::vector<uint8_t> bytes;
};

}  // namespace engine
