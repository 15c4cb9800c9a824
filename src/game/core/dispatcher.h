#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Sees fire-and-forget tasks through to their end. It starts none itself: hand it what `StartTask` answers.
class zvDispatcher : public zvDynamicSingleton<zvDispatcher> {
  ZV_TYPE(zvDispatcher, zvDynamicSingleton<zvDispatcher>);

 public:
  static void Invoke(RoutineHandle task) { Instance()->_pendingTasks.Add(std::move(task)); }

  /// Waits for the tasks handed in so far, one after another.
  Routine InvokePendingTasks();

 protected:
  void Frame() override;
  void Disabled() override { _pendingTasks.Clear(); }

 private:
  List<RoutineHandle> _pendingTasks;
};

}  // namespace game
