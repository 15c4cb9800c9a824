/*
 * Collects task handles and, on the next frame that finds some, waits for them in a coroutine.
 */
#include "game/core/dispatcher.h"

namespace game {

ZV_DESCRIBE(zvDispatcher, "zvSystem") {}

void zvDispatcher::Frame() {
  if (!_pendingTasks.IsEmpty()) StartTask(*this, InvokePendingTasks());
}

Routine zvDispatcher::InvokePendingTasks() {
  // Emptying the list first leaves tasks handed in during the waits to a later batch.
  const List<RoutineHandle> tasks = std::exchange(_pendingTasks, {});
  for (const RoutineHandle& task : tasks) co_await task;
}

}  // namespace game
