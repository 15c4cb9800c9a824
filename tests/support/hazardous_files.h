#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/file.h"

namespace engine {

/// Things that may stand where the game keeps a file, and that must neither hang it nor fill its memory.
enum class Hazard { Pipe, EndlessDevice, Oversized };
inline constexpr Hazard kHazards[] = {Hazard::Pipe, Hazard::EndlessDevice, Hazard::Oversized};

inline std::string NameOf(Hazard hazard) {
  switch (hazard) {
    case Hazard::Pipe: return "a named pipe";
    case Hazard::EndlessDevice: return "a link to an endless device";
    case Hazard::Oversized: return "an oversized file";
  }
  return "";
}

/// Puts one at `path`, over whatever was there. The oversized file is sparse, so it costs no room on the disk.
inline void MakeHazard(Hazard hazard, const std::filesystem::path& path) {
  std::filesystem::remove(path);
  std::filesystem::create_directories(path.parent_path());
  switch (hazard) {
    case Hazard::Pipe: mkfifo(path.c_str(), S_IRUSR | S_IWUSR); break;
    case Hazard::EndlessDevice: std::filesystem::create_symlink("/dev/zero", path); break;
    case Hazard::Oversized:
      (void)WriteFileAtomically(path, "\"volume\" 1\n");
      std::filesystem::resize_file(path, kMostFileBytes + 1);
      break;
  }
}

/// Whether `path` still holds what `MakeHazard` put there.
inline bool IsUntouched(Hazard hazard, const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  switch (hazard) {
    case Hazard::Pipe: return fs::is_fifo(fs::symlink_status(path));
    case Hazard::EndlessDevice: return fs::is_symlink(fs::symlink_status(path));
    case Hazard::Oversized: return fs::is_regular_file(path) && fs::file_size(path) == kMostFileBytes + 1;
  }
  return false;
}

}  // namespace engine
