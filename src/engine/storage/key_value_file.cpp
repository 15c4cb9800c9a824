/*
 * Holds tagged values in memory and moves them to and from one file as a whole. The constructor
 * reads, decrypts if there is a password, and parses; `Set` only changes the map and notes that it
 * differs; `Flush` formats, seals and replaces the file. If a file can be neither read nor set
 * aside, writing stays off for the life of the object, so a later flush fails instead of replacing
 * it.
 */
#include "engine/storage/key_value_file.h"

#include <sodium.h>

#include <array>
#include <cstdlib>

#include "engine/app/log.h"
#include "engine/storage/bytes.h"
#include "engine/storage/file.h"
#include "engine/storage/storage_news.h"

namespace engine {
namespace {

using Entry = KeyValueFile::Entry;

constexpr std::string_view kSignature = "ZVKV1";
constexpr std::string_view kWhat = "game";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// A sealed file is the nonce, then the authentication tag, then the encrypted bytes: 24 + 16 bytes
// more than the plain ones.
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const uint8_t* Raw(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }
uint8_t* RawOut(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

/// The password ships with the game, so a slow hash against guessing would protect nothing.
std::array<uint8_t, crypto_secretbox_KEYBYTES> KeyFor(std::string_view password) {
  // Calling this again is harmless: it answers 1 when the library is already set up, and only a
  // negative result is a failure.
  if (sodium_init() < 0) std::abort();
  std::array<uint8_t, crypto_secretbox_KEYBYTES> key;
  crypto_generichash(key.data(), key.size(), Raw(password), password.size(), nullptr, 0);
  return key;
}

std::string Seal(std::string_view plain, std::string_view password) {
  const auto key = KeyFor(password);
  std::string sealed(kOverhead + plain.size(), '\0');
  // The key is the same for each save, so the nonce must be new each time; it is stored in front
  // because opening needs it.
  randombytes_buf(sealed.data(), kNonceSize);
  crypto_secretbox_easy(RawOut(sealed) + kNonceSize, Raw(plain), plain.size(), Raw(sealed), key.data());
  return sealed;
}

/// Empty for a wrong password or a changed byte.
std::string Unseal(std::string_view sealed, std::string_view password) {
  // Without this, the subtraction below would wrap around for a short file.
  if (sealed.size() < kOverhead) return {};
  const std::string_view box = sealed.substr(kNonceSize);
  std::string plain(sealed.size() - kOverhead, '\0');
  const int result =
      crypto_secretbox_open_easy(RawOut(plain), Raw(box), box.size(), Raw(sealed), KeyFor(password).data());
  return result == 0 ? plain : "";
}

/// The first byte is the type's place in `Entry`.
Entry ReadEntry(ByteReader& in) {
  // The order of types in `Entry` is thus part of the file format: moving one would change the
  // meaning of files already saved.
  switch (in.Read<uint8_t>()) {
    case 0: return in.Read<uint32_t>();
    case 1: return in.Read<int32_t>();
    case 2: return in.Read<float>();
    case 3: return in.Read<uint8_t>() != 0;
    case 4: return in.ReadText();
    default: throw MalformedBytes{"a type is unknown"};
  }
}

void WriteContents(ByteWriter& out, const std::string& text) { out.WriteText(text); }
void WriteContents(ByteWriter& out, auto number) { out.Write(number); }

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, std::optional<std::string> password)
    : _file(std::move(file)), _password(std::move(password)) {
  const FileContents contents = ReadFile(_file);
  if (contents.IsAbsent()) return;
  if (!contents) {
    LogError("Cannot read {}: {}", _file.string(), contents.error.message());
    NoteKeptUnread(kWhat, _file, contents.error.message());
    _mayWrite = false;
  } else if (!Parse(_password ? Unseal(contents.bytes, *_password) : contents.bytes)) {
    LogError("Setting aside {}, which is unreadable", _file.string());
    // Parsing may have stored some entries before it failed.
    _entries.clear();
    if (const std::error_code error = SetFileAside(_file)) {
      LogError("Cannot set aside {}: {}", _file.string(), error.message());
      NoteKeptUnread(kWhat, _file, error.message());
      _mayWrite = false;
    } else {
      NoteSetAside(kWhat, _file, "it is damaged");
    }
  }
}

void KeyValueFile::Set(std::string_view tag, Entry entry) {
  // `entry` is passed as a copy, so it is still whole for the comparison and the move below. An
  // equal value of the same type does not count as a change.
  const auto [place, isNew] = _entries.try_emplace(std::string(tag), entry);
  _hasChanged |= isNew || place->second != entry;
  place->second = std::move(entry);
}

void KeyValueFile::Forget() {
  _entries.clear();
  // Otherwise the destructor would save the emptied map over the file.
  _hasChanged = false;
}

bool KeyValueFile::Flush() {
  if (!_hasChanged) return true;
  const std::error_code error = _mayWrite
                                    ? WriteFileAtomically(_file, _password ? Seal(Format(), *_password) : Format())
                                    : std::make_error_code(std::errc::operation_not_permitted);
  if (error) LogError("Cannot save {}: {}", _file.string(), error.message());
  NoteWrite(kWhat, _file, error);
  // After a failure the change stays noted, so the next flush, or the destructor, tries again.
  _hasChanged = static_cast<bool>(error);
  return !error;
}

bool KeyValueFile::Parse(std::string_view bytes) {
  try {
    ByteReader in(bytes);
    if (in.Take(kSignature.size()) != kSignature) return false;
    for (auto left = in.Read<uint32_t>(); left > 0; --left) {
      const std::string tag = in.ReadText();
      _entries[tag] = ReadEntry(in);
    }
    // Bytes left over after the last entry count as damage too.
    return in.Left() == 0;
  } catch (const MalformedBytes&) {
    return false;
  }
}

std::string KeyValueFile::Format() const {
  ByteWriter out{std::string(kSignature)};
  // A single `int32_t` under the tag "a" takes 16 bytes: 5 of signature, 4 of count, 2 of tag, 1
  // of type and 4 of number.
  out.Write<uint32_t>(_entries.size());
  for (const auto& [tag, entry] : _entries) {
    out.WriteText(tag);
    out.Write<uint8_t>(entry.index());
    std::visit([&](const auto& contents) { WriteContents(out, contents); }, entry);
  }
  return out.bytes;
}

}  // namespace engine
