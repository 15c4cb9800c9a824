#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// Memory for a burst of work on one thread, handed out in order and taken back all at once.
///
/// It comes straight from the system and goes back to it whole. What a thread takes from the C allocator stays in that
/// thread's heap after the thread is gone, and is trimmed only once a great deal lies free at its top: a build's big,
/// short-lived buffers would leave every builder thread's heap as large as the most that it ever held.
class ScratchMemory {
 public:
  /// Blocks are reserved this large, or larger for a bigger request. Only the pages that are used are ever touched.
  static constexpr size_t kBlockBytes = size_t{4} << 20;

  ScratchMemory() = default;
  ScratchMemory(const ScratchMemory&) = delete;
  ScratchMemory& operator=(const ScratchMemory&) = delete;
  ~ScratchMemory();

  /// Aligned as the C allocator aligns. Null when the system has no more to give.
  void* Take(size_t bytes);
  /// Whether `memory` lies in what was taken from here.
  bool Holds(const void* memory) const;
  /// Takes back all that was handed out, and keeps the blocks for what comes next.
  void Clear();

 private:
  struct Block {
    std::byte* start = nullptr;
    size_t size = 0;
  };

  std::vector<Block> _blocks;
  size_t _current = 0;  ///< The block that is being handed out.
  size_t _used = 0;     ///< Of the current block.
};

}  // namespace engine
