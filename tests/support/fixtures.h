#pragma once

#include <filesystem>

namespace engine {

/// The folder of files that tests read, in the source tree.
std::filesystem::path FixturesFolder();

}  // namespace engine
