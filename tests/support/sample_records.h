#pragma once

#include <random>
#include <string>

#include "engine/storage/file.h"
#include "support/fixtures.h"

namespace engine {

/// A stream that another implementation of the record format wrote: "items", "mode" or "world".
inline std::string SampleRecord(const std::string& name) {
  return ReadFile(FixturesFolder() / "records" / (name + ".frog")).bytes;
}

/// `bytes` with a few of them changed, now and then to an extreme count.
inline std::string Mutated(std::string bytes, std::mt19937& random) {
  for (int left = 1 + random() % 3; left > 0; --left) {
    const size_t at = random() % bytes.size();
    if (random() % 4 == 0) {
      bytes.replace(at, 4, "\xff\xff\xff\x7f");
    } else {
      bytes[at] = static_cast<char>(random() % 2 ? random() : random() % 18);
    }
  }
  return bytes;
}

}  // namespace engine
