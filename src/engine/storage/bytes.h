#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

static_assert(std::endian::native == std::endian::little, "stored numbers are copied as they lie in memory");

/// Thrown while a file is being parsed, and caught before it leaves the storage layer.
struct MalformedBytes {
  const char* reason;
};

/// Takes little-endian numbers and counted texts from the front of some bytes, never past their end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

  size_t Left() const { return _rest.size(); }

  std::string_view Take(size_t count) {
    if (count > Left()) throw MalformedBytes{"it ends too early"};
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  template <class Number>
  Number Read() {
    Number number;
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
  }

  /// The length comes first, seven bits to a byte.
  std::string ReadText() {
    uint64_t length = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
      const auto byte = Read<uint8_t>();
      length |= uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
    throw MalformedBytes{"a text has an impossible length"};
  }

 private:
  std::string_view _rest;
};

/// Writes what `ByteReader` reads.
struct ByteWriter {
  template <class Number>
  void Write(Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  }

  void WriteText(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Write<uint8_t>(length | 0x80);
    Write<uint8_t>(length);
    bytes += text;
  }

  std::string bytes;
};

}  // namespace engine
