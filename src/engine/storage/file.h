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

/// The most that `ReadFile` reads. A file that is larger, or no regular file at all (a pipe, a device), is refused
/// without waiting on it: the game's own files never come near this.
inline constexpr size_t kMostFileBytes = 64 << 20;

/// Why `ReadFile` refused a file that the system would have let it open.
enum class FileRefusal { NotRegular = 1, TooLarge };
std::error_code MakeErrorCode(FileRefusal refusal);

[[nodiscard]] FileContents ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file, and any folders above it. Whatever happens, even a power cut, the file holds either
/// all of its old bytes or all of the new ones.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file to NAME.bad (or NAME.bad2 and so on), so that starting afresh destroys nothing.
[[nodiscard]] std::error_code SetFileAside(const std::filesystem::path& path);

}  // namespace engine
