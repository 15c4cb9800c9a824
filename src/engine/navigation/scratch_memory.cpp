/*
 * Hands out memory by moving an offset through a list of mapped blocks. Take goes on to the next
 * block when the current one is too full, and maps a new one after the last. Clear only rewinds to
 * the first block, so memory handed out again holds old contents; the destructor unmaps.
 */
#include "engine/navigation/scratch_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

ScratchMemory::~ScratchMemory() {
  for (const Block& block : _blocks) munmap(block.start, block.size);
}

void* ScratchMemory::Take(size_t bytes) {
  constexpr size_t kAlignment = alignof(std::max_align_t);
  // Keeps the rounding below from overflowing.
  if (bytes > SIZE_MAX / 2) return nullptr;
  // Even an empty request gets a place of its own, as from the C allocator.
  bytes = (std::max<size_t>(bytes, 1) + kAlignment - 1) / kAlignment * kAlignment;
  // The rest of a block passed over stays unused until Clear.
  for (; _current < _blocks.size(); ++_current, _used = 0) {
    const Block& block = _blocks[_current];
    if (bytes <= block.size - _used) return block.start + std::exchange(_used, _used + bytes);
  }

  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t size = std::max(kBlockBytes, (bytes + page - 1) / page * page);
  void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return nullptr;
  _blocks.push_back({static_cast<std::byte*>(start), size});
  _current = _blocks.size() - 1;
  _used = bytes;
  return start;
}

bool ScratchMemory::Holds(const void* memory) const {
  const auto* byte = static_cast<const std::byte*>(memory);
  // The function objects order pointers even between separate blocks, where a plain < need not.
  return std::ranges::any_of(_blocks, [&](const Block& block) {
    return std::less_equal<>()(block.start, byte) && std::less<>()(byte, block.start + block.size);
  });
}

void ScratchMemory::Clear() {
  _current = 0;
  _used = 0;
}

}  // namespace engine
