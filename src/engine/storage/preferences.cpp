/*
 * Keeps settings in a sorted map that is filled from a text file on construction and written back
 * by `Flush`. The setters only mark a change when a value really differs, so a flush in each frame
 * costs nothing while the settings rest. `_mayWrite` is cleared when the old file could be neither
 * read nor moved away, and from then on each write is refused but reported like a failed one.
 */
#include "engine/storage/preferences.h"

#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/app/log.h"
#include "engine/storage/file.h"
#include "engine/storage/storage_news.h"

namespace engine {
namespace {

template <class T>
const T* FindAs(const auto& entries, std::string_view key) {
  // The map's transparent comparison takes the `string_view` as it is, without a temporary string.
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

bool IsQuoteNext(std::istream& in) { return (in >> std::ws).peek() == '"'; }

constexpr std::string_view kWhat = "settings";

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const FileContents contents = ReadFile(_file);
  if (contents.IsAbsent() || (contents && Parse(contents.bytes))) return;

  // `Parse` fills the map as it goes, so a damaged file may have left some entries behind.
  _entries.clear();
  if (!contents) {
    // Its settings may be sound, and come back once it can be read: it is kept as it is.
    LogError("Cannot read {}: {}; running on the default settings, which are not saved", _file.string(),
             contents.error.message());
    NoteKeptUnread(kWhat, _file, contents.error.message());
    _mayWrite = false;
    return;
  }
  LogWarning("Setting aside {}: it is damaged", _file.string());
  if (const auto error = SetFileAside(_file)) {
    LogError("Cannot set aside {}: {}", _file.string(), error.message());
    NoteKeptUnread(kWhat, _file, error.message());
    _mayWrite = false;
  } else {
    NoteSetAside(kWhat, _file, "it is damaged");
  }
}

Preferences::~Preferences() {
  // A write that failed has already cleared the change mark; this sets it again for one last try.
  _hasChanged |= _hasWriteFailed;
  Flush();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = FindAs<int>(_entries, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = FindAs<std::string>(_entries, key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::Has(std::string_view key) const { return _entries.contains(key); }

void Preferences::Remove(std::string_view key) { _hasChanged |= _entries.erase(std::string(key)) > 0; }

void Preferences::Clear() {
  _hasChanged |= !_entries.empty();
  _entries.clear();
}

bool Preferences::Flush() {
  // The mark is cleared before writing, so a failing disk is not tried and logged again each
  // frame, only after the next change.
  if (std::exchange(_hasChanged, false)) {
    const std::error_code error =
        _mayWrite ? WriteFileAtomically(_file, Format()) : std::make_error_code(std::errc::operation_not_permitted);
    if (error) LogError("Cannot save {}: {}", _file.string(), error.message());
    NoteWrite(kWhat, _file, error);
    _hasWriteFailed = static_cast<bool>(error);
  }
  return !_hasWriteFailed;
}

void Preferences::Set(std::string_view key, Entry entry) {
  const auto [place, isNew] = _entries.try_emplace(std::string(key));
  // A new entry starts as the integer 0, so setting an absent key to 0 would look unchanged
  // without `isNew`.
  _hasChanged |= isNew || place->second != entry;
  place->second = std::move(entry);
}

// The file has one entry a line: a quoted key, then a number or a quoted string.
bool Preferences::Parse(const std::string& text) {
  std::istringstream in(text);
  while (IsQuoteNext(in)) {
    std::string key;
    in >> std::quoted(key);
    // A key that occurs twice keeps its later value.
    Entry& entry = _entries[key];
    if (IsQuoteNext(in)) {
      in >> std::quoted(entry.emplace<std::string>());
    } else {
      in >> entry.emplace<int>();
    }
    // A missing value, an unclosed quote or a number too large for `int` ends up here.
    if (in.fail()) return false;
  }
  // Stopping before the end means that something other than a quoted key came next. An empty file
  // is sound and has no entries.
  return in.eof();
}

std::string Preferences::Format() const {
  std::ostringstream out;
  for (const auto& [key, entry] : _entries) {
    out << std::quoted(key) << ' ';
    if (const int* number = std::get_if<int>(&entry)) {
      out << *number << '\n';
    } else {
      // Quotes and backslashes inside the text are escaped, so that `Parse` gets it back whole.
      out << std::quoted(std::get<std::string>(entry)) << '\n';
    }
  }
  return out.str();
}

}  // namespace engine
