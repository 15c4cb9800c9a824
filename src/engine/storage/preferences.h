#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/object/service.h"

namespace engine {

/// Named integers and strings that last from one run to the next without being asked to.
class Preferences : public Service<Preferences> {
 public:
  /// Reads `file` if it exists. One that cannot be understood is set aside; one that cannot be read is never
  /// written over, and the values stay in memory.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();

  /// The getters answer `fallback` when the key is absent or holds the other kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

  bool Has(std::string_view key) const;
  void Remove(std::string_view key);
  void Clear();

  /// Writes the file if anything has changed; the engine calls it every frame. False while changes remain unsaved:
  /// a failed write is logged, and tried again at the next change and on closing.
  bool Flush();

 private:
  using Entry = std::variant<int, std::string>;

  void Set(std::string_view key, Entry entry);
  bool Parse(const std::string& text);
  std::string Format() const;

  std::filesystem::path _file;
  std::map<std::string, Entry, std::less<>> _entries;
  bool _hasChanged = false;
  bool _hasWriteFailed = false;
  bool _mayWrite = true;
};

}  // namespace engine
