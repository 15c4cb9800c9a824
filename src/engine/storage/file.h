#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The whole of a file, or the reason why it could not be read.
struct FileContents {
  std::string bytes;
  std::error_code error;

  explicit operator bool() const { return !error; }
  /// There is no such file, as opposed to one that exists and cannot be read, which must not be saved over.
  bool IsAbsent() const { return error == std::errc::no_such_file_or_directory; }
};

[[nodiscard]] FileContents ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file, and any folders above it. Whatever happens, even a power cut, the file holds either
/// all of its old bytes or all of the new ones.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file to NAME.bad (or NAME.bad2 and so on), so that starting afresh destroys nothing.
[[nodiscard]] std::error_code SetFileAside(const std::filesystem::path& path);

}  // namespace engine
