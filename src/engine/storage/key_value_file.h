#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Typed values by tag in one file, which is written only when flushed or closed.
class KeyValueFile {
 public:
  using Entry = std::variant<uint32_t, int32_t, float, bool, std::string>;

  /// Reads `file` if it exists. With a password it is encrypted and authenticated. One that is damaged, or that the
  /// password does not open, is set aside; one that cannot be read is never written over.
  explicit KeyValueFile(std::filesystem::path file, std::optional<std::string> password = {});
  KeyValueFile(const KeyValueFile&) = delete;
  ~KeyValueFile() { Flush(); }

  /// Null when the tag is absent or holds another type.
  template <class T>
  const T* Find(std::string_view tag) const {
    const auto found = _entries.find(tag);
    return found == _entries.end() ? nullptr : std::get_if<T>(&found->second);
  }
  void Set(std::string_view tag, Entry entry);
  /// Forgets all values, written or not, and leaves the file alone.
  void Forget();

  /// Writes the file if anything has changed. False, after a line in the log, while changes remain unsaved.
  bool Flush();

 private:
  bool Parse(std::string_view bytes);
  std::string Format() const;

  std::filesystem::path _file;
  std::optional<std::string> _password;
  std::map<std::string, Entry, std::less<>> _entries;
  bool _hasChanged = false;
  bool _mayWrite = true;
};

}  // namespace engine
