#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Asset;
class Reader;

/// The `Model` in a .glb or .gltf file. Null, after telling `reader` why, for a file that is not sound.
std::unique_ptr<Asset> ReadGltf(const std::filesystem::path& path, Reader& reader);

}  // namespace engine
