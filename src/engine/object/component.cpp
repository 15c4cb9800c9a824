#include "engine/object/component.h"

#include <sys/mman.h>

#include <array>
#include <utility>

#include "engine/app/log.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/routine_runner.h"
#include "engine/object/scheduler.h"
#include "engine/object/world.h"

namespace engine {

ZV_DESCRIBE(Component, "") {
  ZV_FIELDS(_enabled);
  ZV_OPERATIONS(SetEnabled);
}

namespace {

/// An `interval` of 0 calls once.
Routine CallOnTime(Component* target, const Operation* operation, float delay, float interval) {
  for (float due = Clock::Now() + delay;; due += interval) {
    co_await Seconds(due - Clock::Now());
    if (!target->IsDoomed()) Guarded(target, operation->name, [&] { operation->call(*target, {}); });
    if (interval <= 0) break;
  }
}

/// Hands out blocks of a few sizes from large chunks, and keeps those given back for the next of their size. The
/// sanitizers see every component on its own, so that they can tell when one is used after its end.
class ComponentPool {
 public:
  static void* Take(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    Block*& free = The()._free[Class(size)];
    if (!free) The().Refill(Class(size));
    return std::exchange(free, free->next);
  }

  static void Give(void* memory, std::size_t size) {
    if (!Pooled(size)) return ::operator delete(memory, size);
    Block*& free = The()._free[Class(size)];
    free = new (memory) Block{free};
  }

 private:
  struct Block {
    Block* next;
  };

  static constexpr std::size_t kStep = alignof(std::max_align_t);
  static constexpr std::size_t kLargest = 512;
  static constexpr std::size_t kClasses = kLargest / kStep + 1;
  static constexpr std::size_t kSmallChunk = 64 * 1024;
  /// A size of which there are many takes whole huge pages where the system gives them, so that walking a phase
  /// needs few page-table look-ups. The others stay small, so as not to waste memory.
  static constexpr std::size_t kHugeChunk = 2 * 1024 * 1024;
  static constexpr int kSmallChunksBeforeHuge = 8;

  static bool Pooled(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return size <= kLargest;
#endif
  }
  static std::size_t Class(std::size_t size) { return (size + kStep - 1) / kStep; }

  /// Never destroyed, since components may outlive every other static.
  static ComponentPool& The() {
    static ComponentPool* pool = new ComponentPool;
    return *pool;
  }

  void Refill(std::size_t sizeClass) {
    const std::size_t size = sizeClass * kStep;
    const bool huge = _smallChunks[sizeClass] == kSmallChunksBeforeHuge;
    if (!huge) ++_smallChunks[sizeClass];
    const std::size_t chunkSize = huge ? kHugeChunk : kSmallChunk;
    auto* chunk = static_cast<std::byte*>(::operator new (chunkSize, std::align_val_t{chunkSize}));
    if (huge) madvise(chunk, chunkSize, MADV_HUGEPAGE);
    // Threaded from the end, so that blocks are handed out in the order of their addresses.
    Block*& free = _free[sizeClass];
    for (std::size_t offset = (chunkSize / size - 1) * size;; offset -= size) {
      free = new (chunk + offset) Block{free};
      if (offset == 0) break;
    }
  }

  std::array<Block*, kClasses> _free{};
  std::array<int, kClasses> _smallChunks{};
};

}  // namespace

void* Component::operator new(std::size_t size) { return ComponentPool::Take(size); }

void Component::operator delete(void* memory, std::size_t size) { ComponentPool::Give(memory, size); }

Ref<SceneObject> Component::Owner() const { return _owner; }

const std::string& Component::Name() const { return Owner()->Name(); }

std::string Component::Label() const {
  return fmt::format("{} on \"{}\"", GetType().FullName(), _owner ? _owner->Path() : "");
}

bool Component::IsDoomed() const { return _doomed || (_owner && _owner->IsDoomed()); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_owner) Refresh();
}

RoutineHandle Component::Start(Routine routine) {
  if (_doomed || !_owner->IsActive()) {
    LogError("{} cannot start a routine while it is inactive", Label());
    return {};
  }
  return World::Get().Routines().StartRoutine(*this, std::move(routine));
}

void Component::CallLater(std::string_view operation, float delay) { CallRepeatedly(operation, delay, 0); }

void Component::CallRepeatedly(std::string_view operation, float delay, float interval) {
  const Operation* described = GetType().FindOperation(operation);
  if (!described) return LogError("{} has no operation {} to call later", Label(), operation);
  World::Get().Routines().StartTask(*this, CallOnTime(this, described, delay, interval), operation);
}

void Component::CancelCalls(std::string_view operation) {
  for (const RoutineHandle& call : World::Get().Routines().FindCalls(*this, operation)) call.Stop();
}

bool Component::IsCallPending(std::string_view operation) const {
  return !World::Get().Routines().FindCalls(*this, operation).empty();
}

void Component::Refresh() {
  if (_inCreated) return;
  if (!_created && !_doomed && _owner->IsActive()) {
    _created = _inCreated = true;
    Call<Hook::Created>();
    _inCreated = false;
  }

  const bool live = _enabled && !_doomed && _owner->IsActive();
  if (live == _live) return;
  _live = live;
  if (live) {
    World::Get().GetScheduler().Add(*this);
    Call<Hook::Enabled>();
  } else {
    World::Get().GetScheduler().Remove(*this);
    Call<Hook::Disabled>();
  }
}

}  // namespace engine
