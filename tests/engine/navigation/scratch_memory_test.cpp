/*
 * Checks an allocator that hands out places from blocks and takes them all back at once.
 * TakeAndFill takes a run of sizes and marks each place, so the tests can look for overlaps
 * afterwards and, once the memory is cleared, compare the addresses of a second, equal run.
 */
#include "engine/navigation/scratch_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace engine {
namespace {

constexpr size_t kBlock = ScratchMemory::kBlockBytes;

struct Taken {
  std::byte* start;
  size_t size;
};

/// Takes places of these sizes, each filled with its own number to show that it can be written.
std::vector<Taken> TakeAndFill(ScratchMemory& memory, std::span<const size_t> sizes) {
  std::vector<Taken> taken;
  for (const size_t size : sizes) {
    auto* start = static_cast<std::byte*>(memory.Take(size));
    EXPECT_NE(start, nullptr) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(start) % alignof(std::max_align_t), 0u) << size;
    // Numbers start at 1, so memory that happens to be zero cannot pass for a filled place.
    std::memset(start, static_cast<int>(taken.size() + 1), size);
    taken.push_back({start, size});
  }
  return taken;
}

TEST(ScratchMemory, HandsOutAlignedPlacesThatDoNotOverlap) {
  // Small ones, one that fills out the first block, one larger than any block, and small ones after it.
  const size_t sizes[] = {0, 1, 17, 4096, kBlock - 8192, kBlock + 1, 24, 40};
  ScratchMemory memory;
  const std::vector<Taken> taken = TakeAndFill(memory, sizes);
  for (size_t index = 0; index < taken.size(); ++index) {
    const auto [start, size] = taken[index];
    EXPECT_TRUE(memory.Holds(start));
    if (size > 0) {
      // This is read after all places were filled, so a later one that ran into this one would
      // show here.
      EXPECT_EQ(start[size - 1], static_cast<std::byte>(index + 1)) << index;
    }
    for (size_t other = 0; other < index; ++other) {
      // A place of size 0 counts as one byte, so it too must have an address of its own.
      const bool isApart = taken[other].start + std::max<size_t>(taken[other].size, 1) <= start ||
                           start + std::max<size_t>(size, 1) <= taken[other].start;
      EXPECT_TRUE(isApart) << index << " overlaps " << other;
    }
  }
}

TEST(ScratchMemory, ClearingHandsTheSameMemoryOutAgain) {
  // Together these are 300 bytes more than a block, so clearing must rewind across blocks and
  // reuse them in the same order.
  const size_t sizes[] = {100, kBlock / 2, kBlock / 2, 200};
  ScratchMemory memory;
  const std::vector<Taken> first = TakeAndFill(memory, sizes);
  memory.Clear();
  const std::vector<Taken> again = TakeAndFill(memory, sizes);
  for (size_t index = 0; index < first.size(); ++index) EXPECT_EQ(again[index].start, first[index].start) << index;
}

TEST(ScratchMemory, KnowsItsOwnMemoryAndRefusesTheImpossible) {
  ScratchMemory memory;
  EXPECT_FALSE(memory.Holds(nullptr));
  void* own = memory.Take(64);
  void* other = std::malloc(64);
  EXPECT_TRUE(memory.Holds(own));
  EXPECT_FALSE(memory.Holds(other));
  std::free(other);
  // Rounded up to a multiple of 16, this size would wrap round to 0; it has to be refused, and the
  // next small request must still work.
  EXPECT_EQ(memory.Take(SIZE_MAX - 8), nullptr);
  EXPECT_NE(memory.Take(8), nullptr);
}

}  // namespace
}  // namespace engine
