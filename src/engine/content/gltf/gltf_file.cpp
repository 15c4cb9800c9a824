/*
 * Loads a text or binary glTF file through tinygltf and hands out its binary data as floats or
 * bytes whose range has been checked. The constructor parses, with callbacks that keep outside
 * files within the model's folder and leave images encoded. After that, `Numbers` serves the
 * accessors: `ReadView` decodes the elements, `ApplySparse` overwrites some of them, and a last
 * pass looks for numbers that are not finite. `Vectors` builds on `Numbers`, and `ViewBytes`
 * checks the byte ranges.
 */
#include "engine/content/gltf/gltf_file.h"

#include <algorithm>
#include <cstring>

#include "engine/storage/file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Also the most that a float counts exactly, which indices rely on.
constexpr size_t kMostElements = 1 << 24;

bool ReadNeighbour(std::vector<unsigned char>* bytes, std::string* error, const std::string& uri, void* folder) {
  const fs::path& home = *static_cast<const fs::path*>(folder);
  std::error_code failure;
  const fs::path path = fs::weakly_canonical(home / uri, failure);
  // Whole path components are compared, after `..` and links are resolved. From /models/car,
  // ../van/a.bin becomes /models/van/a.bin, which differs at `car` and is refused; so is a file in
  // /models/car2.
  if (failure || std::ranges::mismatch(home, path).in1 != home.end()) {
    *error = "it lies outside the model's folder";
    return false;
  }
  const FileContents contents = ReadFile(path);
  *error = contents.error.message();
  bytes->assign(contents.bytes.begin(), contents.bytes.end());
  return static_cast<bool>(contents);
}

/// Images are decoded when a material needs them. The range of one in a buffer has not been checked yet.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
  // An image in a buffer view is left where it is, and `ImageBytes` fetches it later.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

template <class T>
float Decode(const uint8_t* bytes, bool normalized) {
  T stored;
  // Copied rather than cast, since a number in the file need not be aligned for its type.
  std::memcpy(&stored, bytes, sizeof(T));
  const auto number = static_cast<float>(stored);
  if (!normalized || std::is_floating_point_v<T>) return number;
  // A signed type reaches one further below zero than above: the byte -128 gives -128 / 127, about
  // -1.008, and is held at -1.
  return std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

// The instances share one signature, which lets `auto` settle on a single pointer type. `ReadView`
// calls this before it asks for the type's size, so an unknown type stops here.
auto DecoderOf(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return &Decode<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &Decode<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return &Decode<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &Decode<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &Decode<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return &Decode<float>;
    default: throw GltfError("there is no component type {}", componentType);
  }
}

/// Those that only refine the look can be done without.
bool CanDoWithout(std::string_view extension) {
  return extension.starts_with("KHR_materials_") || extension.starts_with("KHR_technique") ||
         extension == "KHR_texture_transform" || extension == "KHR_mesh_quantization";
}

}  // namespace

GltfFile::GltfFile(const fs::path& path) {
  const FileContents contents = ReadFile(path);
  if (!contents) throw GltfError("{}", contents.error.message());

  // `ReadNeighbour` compares canonical paths, so a link left in this one would make the model's
  // own files look foreign.
  fs::path folder = fs::canonical(fs::absolute(path).parent_path());
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(&KeepImage, nullptr);
  parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return true; },
                         .ExpandFilePath = [](const std::string& uri, void*) { return uri; },
                         .ReadWholeFile = &ReadNeighbour,
                         .user_data = &folder});
  std::string error;
  std::string warning;
  const std::string& text = contents.bytes;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const auto size = static_cast<unsigned>(text.size());
  const bool parsed = text.starts_with("glTF")
                          ? parser.LoadBinaryFromMemory(&_document, &error, &warning, bytes, size)
                          : parser.LoadASCIIFromString(&_document, &error, &warning, text.data(), size, "");
  if (!parsed) throw GltfError("it is not sound glTF: {}", error.substr(0, error.find('\n')));
  for (const std::string& extension : _document.extensionsRequired) {
    if (!CanDoWithout(extension)) throw GltfError("it needs the extension {}", extension);
  }
}

std::span<const uint8_t> GltfFile::ViewBytes(int view) const {
  const tinygltf::BufferView& range = ItemAt(_document.bufferViews, view, "buffer view");
  const std::span<const uint8_t> buffer = ItemAt(_document.buffers, range.buffer, "buffer").data;
  // Subtracting after the first test cannot wrap. With 100 bytes, offset 90 and length 20, 20 > 10
  // is refused.
  if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset) {
    throw GltfError("buffer view {} runs past the end of its buffer", view);
  }
  return buffer.subspan(range.byteOffset, range.byteLength);
}

std::vector<float> GltfFile::ReadView(int view, size_t offset, size_t count, int width, int type,
                                      bool normalized) const {
  const auto decode = DecoderOf(type);
  const std::span<const uint8_t> bytes = ViewBytes(view);
  const size_t numberSize = tinygltf::GetComponentSizeInBytes(type);
  const size_t elementSize = numberSize * width;
  // A stride of 0 means tightly packed: three floats then step by 12 bytes, while a stride of 32
  // skips over interleaved data.
  const size_t stride = std::max(_document.bufferViews[view].byteStride, elementSize);
  // The last element needs its own bytes but not a full stride: 3 elements of 12 bytes, 16 apart,
  // take 2 * 16 + 12 = 44. Zero is ruled out first, as `count - 1` would wrap.
  if (count == 0 || count > kMostElements || offset > bytes.size() ||
      (count - 1) * stride + elementSize > bytes.size() - offset) {
    throw GltfError("an accessor does not fit in buffer view {}", view);
  }

  std::vector<float> numbers;
  numbers.reserve(count * width);
  for (size_t element = 0; element < count; ++element) {
    const uint8_t* start = bytes.data() + offset + element * stride;
    for (int part = 0; part < width; ++part) numbers.push_back(decode(start + part * numberSize, normalized));
  }
  return numbers;
}

// `numbers` must already hold `accessor.count * width` floats.
void GltfFile::ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<float>& numbers) const {
  const auto& [count, isSparse, indices, values] = accessor.sparse;
  const auto places = ReadView(indices.bufferView, indices.byteOffset, count, 1, indices.componentType, false);
  const auto changed =
      ReadView(values.bufferView, values.byteOffset, count, width, accessor.componentType, accessor.normalized);
  for (size_t index = 0; index < places.size(); ++index) {
    // Negated so that a NaN, for which both comparisons are false, is refused too.
    if (!(places[index] >= 0 && places[index] < static_cast<float>(accessor.count))) {
      throw GltfError("a sparse index is out of range");
    }
    std::copy_n(&changed[index * width], width, &numbers[static_cast<size_t>(places[index]) * width]);
  }
}

std::vector<float> GltfFile::Numbers(int accessor, int width) const {
  const tinygltf::Accessor& source = ItemAt(_document.accessors, accessor, "accessor");
  // The count is capped before memory is taken for it, as an accessor without a buffer view has no
  // bytes to measure it against.
  if (tinygltf::GetNumComponentsInType(source.type) != width || source.count == 0 || source.count > kMostElements) {
    throw GltfError("accessor {} has the wrong type or count", accessor);
  }
  // Without a buffer view the elements are zeros, which sparse values may then replace.
  std::vector<float> numbers = source.bufferView < 0 ? std::vector<float>(source.count * width)
                                                     : ReadView(source.bufferView, source.byteOffset, source.count,
                                                                width, source.componentType, source.normalized);
  if (source.sparse.isSparse) ApplySparse(source, width, numbers);
  if (!std::ranges::all_of(numbers, [](float number) { return IsFinite(number); })) {
    throw GltfError("accessor {} holds a number that is not finite", accessor);
  }
  return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int accessor, int least) const {
  const int stored = tinygltf::GetNumComponentsInType(ItemAt(_document.accessors, accessor, "accessor").type);
  // A stored width outside `least` to four is clamped to one that the accessor does not have, so
  // `Numbers` throws. With `least` 3, a stored 2 asks for 3 and fails.
  const int width = Clamp(stored, least, 4);
  const std::vector<float> numbers = Numbers(accessor, width);
  std::vector<Vec4> vectors(numbers.size() / width, Vec4(0, 0, 0, 1));
  for (size_t index = 0; index < numbers.size(); ++index) vectors[index / width][index % width] = numbers[index];
  return vectors;
}

// The span points into the document, so it must not outlive this object.
std::span<const uint8_t> GltfFile::ImageBytes(int image) const {
  const tinygltf::Image& source = ItemAt(_document.images, image, "image");
  return source.bufferView >= 0 ? ViewBytes(source.bufferView) : source.image;
}

// Mirroring on both sides makes the result act on points that are mirrored themselves: a shift by
// (5, 0, 0) becomes (-5, 0, 0), while a scale along the axes stays as it is.
Mat4 MirrorMatrix(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (int index = 0; index < std::min<int>(numbers.size(), 4); ++index) {
    fallback[index] = static_cast<float>(numbers[index]);
    // A double such as 1e300 turns infinite as a float.
    if (!IsFinite(fallback[index])) throw GltfError("{} is too large a number", numbers[index]);
  }
  return fallback;
}

const tinygltf::Value& Member(const tinygltf::Value& table, const std::string& key) {
  // Static, since a reference to it is returned.
  static const tinygltf::Value kNull;
  return table.Has(key) ? table.Get(key) : kNull;
}

std::span<const tinygltf::Value> ItemsOf(const tinygltf::Value& list) { return list.Get<tinygltf::Value::Array>(); }

}  // namespace engine
