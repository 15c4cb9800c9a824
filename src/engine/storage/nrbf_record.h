#pragma once

#include <cstdint>

namespace engine {

/// The byte that begins each record of an MS-NRBF stream.
enum class NrbfRecord : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  Text = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  LongNullRun = 14,
  PrimitiveArray = 15,
  AnyArray = 16,
  TextArray = 17,
};

}  // namespace engine
