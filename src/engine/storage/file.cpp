#include "engine/storage/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int refusal) const override {
    switch (static_cast<FileRefusal>(refusal)) {
      case FileRefusal::NotRegular: return "it is not a regular file";
      case FileRefusal::TooLarge: return fmt::format("it is larger than {} MB", kMostFileBytes >> 20);
    }
    return "it is refused";
  }
};

/// Closes a file descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

std::error_code WriteAndSync(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

/// Hurries a rename to the disk. Some file systems refuse, and the file is whole either way, so failure is ignored.
void SyncFolder(const fs::path& path) {
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) fsync(folder.Number());
}

/// What `mkostemp` replaces with a random part.
constexpr std::string_view kTemporaryEnding = "XXXXXX";

/// A write that is cut short, by a kill or a power cut, leaves its temporary file behind. The next write of the same
/// file clears such remains away, so they never pile up. Should another process be writing the file at this moment,
/// its rename fails, and it tries again later.
void RemoveLeftovers(const fs::path& folder, std::string_view prefix) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() == prefix.size() + kTemporaryEnding.size() && name.starts_with(prefix)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

}  // namespace

std::error_code MakeErrorCode(FileRefusal refusal) {
  static const RefusalCategory category;
  return {static_cast<int>(refusal), category};
}

FileContents ReadFile(const fs::path& path) {
  // Opening a pipe that no one writes to would wait for ever without `O_NONBLOCK`.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.IsOpen()) return {.error = LastError()};
  struct stat status;
  if (fstat(file.Number(), &status) != 0) return {.error = LastError()};
  if (!S_ISREG(status.st_mode)) return {.error = MakeErrorCode(FileRefusal::NotRegular)};
  if (static_cast<uint64_t>(status.st_size) > kMostFileBytes) return {.error = MakeErrorCode(FileRefusal::TooLarge)};

  FileContents contents;
  contents.bytes.reserve(status.st_size);
  std::array<char, 1 << 16> buffer;
  while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return {.error = LastError()};
    if (count > 0) contents.bytes.append(buffer.data(), count);
    // It may grow while it is read.
    if (contents.bytes.size() > kMostFileBytes) return {.error = MakeErrorCode(FileRefusal::TooLarge)};
  }
  return contents;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  const std::string prefix = fmt::format(".{}.", path.filename().string());
  RemoveLeftovers(folder, prefix);
  std::string temporary = folder / fmt::format("{}{}", prefix, kTemporaryEnding);
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.IsOpen()) return LastError();

  error = WriteAndSync(file, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(folder);
  return {};
}

std::error_code SetFileAside(const fs::path& path) {
  std::error_code error;
  std::string aside = path.string() + ".bad";
  for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.bad{}", path.string(), number);
  if (!error) fs::rename(path, aside, error);
  return error;
}

}  // namespace engine
