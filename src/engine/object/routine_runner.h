#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"

namespace engine {

/// One started routine, with whatever routines it is awaiting as its parts.
struct Strand {
  bool IsAlive() const;

  Routine routine;
  Ref<Referent> owner;
  const uint32_t* ownerEpoch = nullptr;  ///< Null for a task, which outlives deactivation.
  uint32_t epoch = 0;
  std::string call;  ///< The operation, if this is a delayed call.
  bool ended = false;

  std::coroutine_handle<> waiter;
  Wait::Kind waitsFor = Wait::Kind::GameTime;
  double until = 0;
  int sinceFrame = 0;
  RoutineHandle other;
};

/// Keeps the waiting routines and resumes them, oldest first.
class RoutineRunner {
 public:
  /// The places in a frame at which routines go on.
  enum class Moment { AfterPhysicsStep, AfterFramePhase, EndOfFrame };

  RoutineHandle StartRoutine(Component& owner, Routine routine);
  RoutineHandle StartTask(Referent& owner, Routine task, std::string_view call = {});
  /// The delayed calls of `owner` to that operation, or to any when it is empty.
  std::vector<RoutineHandle> FindCalls(const Component& owner, std::string_view call) const;

  void Resume(Moment moment);
  void Clear() { _strands.clear(); }

 private:
  RoutineHandle Launch(std::shared_ptr<Strand> strand);
  static void Advance(Strand& strand);

  std::vector<std::shared_ptr<Strand>> _strands;
};

}  // namespace engine
