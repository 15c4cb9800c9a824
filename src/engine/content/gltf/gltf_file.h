#pragma once

#include <tiny_gltf.h>

#include <filesystem>
#include <span>
#include <stdexcept>

#include "engine/math/rotation.h"

namespace engine {

/// Why a glTF file cannot be used.
struct GltfError : std::runtime_error {
  template <class... Args>
  explicit GltfError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The item that an index in the file names.
template <class Items>
auto& ItemAt(Items& items, int index, std::string_view what) {
  if (static_cast<size_t>(index) >= items.size()) throw GltfError("there is no {} {}", what, index);
  return items[index];
}

/// A parsed glTF file, with checked access to its binary data. Whatever is wrong with it is thrown as a `GltfError`.
class GltfFile {
 public:
  /// The files that it refers to must lie in its own folder or below.
  explicit GltfFile(const std::filesystem::path& path);

  const tinygltf::Model& Document() const { return _document; }

  /// An accessor's elements, each a run of `width` finite numbers. Normalised integers are scaled.
  std::vector<float> Numbers(int accessor, int width) const;
  /// An accessor's elements of `least` to four numbers; what they lack is taken from (0, 0, 0, 1).
  std::vector<Vec4> Vectors(int accessor, int least) const;
  /// Still encoded.
  std::span<const uint8_t> ImageBytes(int image) const;

 private:
  std::span<const uint8_t> ViewBytes(int view) const;
  std::vector<float> ReadView(int view, size_t offset, size_t count, int width, int type, bool normalized) const;
  void ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<float>& numbers) const;

  tinygltf::Model _document;
};

// glTF's space is ours with x negated.

inline Vec3 MirrorPoint(Vec3 point) { return {-point.x, point.y, point.z}; }
inline Quat MirrorRotation(Vec4 xyzw) { return Normalized(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z)); }
Mat4 MirrorMatrix(const Mat4& matrix);

/// Numbers from the JSON, with `fallback` for those that are not there.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback);
/// Null unless `table` is one and has that key.
const tinygltf::Value& Member(const tinygltf::Value& table, const std::string& key);
/// Empty unless `list` is one.
std::span<const tinygltf::Value> ItemsOf(const tinygltf::Value& list);

}  // namespace engine
