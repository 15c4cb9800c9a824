#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// What the player should be told of the files that keep their game. The engine cannot show it, so the game takes
/// each piece with `TakeStorageNews`.
struct StorageNews {
  enum class Kind {
    CannotSave,  ///< The first failed write while all others worked.
    SavesAgain,  ///< The write that ends the failures.
    SetAside,    ///< A damaged file was renamed, and a fresh one begins.
    KeptUnread,  ///< A file could not be read; it is kept, and not written in this run.
  };

  Kind kind;
  std::string what;  ///< "settings" or "game".
  std::filesystem::path file;
  std::string reason;
};

/// After each write of `file`, whether or not it worked. Refused writes of a file that was kept unread are no news.
void NoteWrite(std::string_view what, const std::filesystem::path& file, std::error_code error);
void NoteSetAside(std::string_view what, const std::filesystem::path& file, std::string_view reason);
void NoteKeptUnread(std::string_view what, const std::filesystem::path& file, std::string_view reason);
/// A file that was kept unread has been read after all, and its writes are news again.
void NoteReadAgain(const std::filesystem::path& file);

/// The news since the last call, oldest first.
std::vector<StorageNews> TakeStorageNews();

}  // namespace engine
