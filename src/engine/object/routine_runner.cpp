/*
 * Runs coroutines that pause across frames. Launch ties a Strand to the routine's promise, stores
 * it and runs it to its first wait. The awaited object notes on the strand what it waits for, and
 * Resume later continues the strands that are due and drops the dead ones at its end. An awaited
 * routine shares the strand of its caller, so a strand has one place from which to go on.
 */
#include "engine/object/routine_runner.h"

#include "engine/object/clock.h"
#include "engine/object/world.h"

namespace engine {
namespace {

double TimeOn(Wait::Kind clock) { return clock == Wait::Kind::RealTime ? Clock::RealTime() : Clock::Now(); }

bool IsDue(const Strand& strand, RoutineRunner::Moment moment) {
  using enum RoutineRunner::Moment;
  constexpr double kRoundingSlack = 1e-4;
  switch (strand.waitsFor) {
    case Wait::Kind::EndOfFrame: return moment == EndOfFrame;
    case Wait::Kind::PhysicsStep: return moment == AfterPhysicsStep;
    case Wait::Kind::OtherRoutine: return !strand.other.IsRunning();
    default:
      // After Seconds(0) in frame 10 the time is already reached, so the frame test alone holds
      // the routine back until frame 11. With the slack, a wait until 2.0 may end at 1.99995.
      return moment == AfterFramePhase && Clock::FrameCount() > strand.sinceFrame &&
             TimeOn(strand.waitsFor) + kRoundingSlack >= strand.until;
  }
}

}  // namespace

// The owner is tested first because ownerEpoch points into it.
bool Strand::IsAlive() const { return !ended && owner && (!ownerEpoch || *ownerEpoch == epoch); }

void Wait::await_suspend(Routine::Coroutine waiter) const {
  Strand& strand = *waiter.promise().strand;
  // This may be an inner routine, and it is the one that Advance must resume, not the outermost.
  strand.waiter = waiter;
  strand.waitsFor = kind;
  strand.until = TimeOn(kind) + seconds;
  strand.sinceFrame = Clock::FrameCount();
}

bool RoutineHandle::IsRunning() const {
  const auto strand = _strand.lock();
  return strand && strand->IsAlive();
}

void RoutineHandle::Stop() const {
  // Only sets a flag: the coroutine's frame lives on until the strand is dropped, so a routine can
  // stop itself while it runs.
  if (const auto strand = _strand.lock()) strand->ended = true;
}

void RoutineHandle::await_suspend(Routine::Coroutine waiter) const {
  Wait{Wait::Kind::OtherRoutine}.await_suspend(waiter);
  waiter.promise().strand->other = *this;
}

RoutineHandle StartTask(Referent& owner, Routine task) {
  return World::Get().Routines().StartTask(owner, std::move(task));
}

RoutineHandle RoutineRunner::StartRoutine(Component& owner, Routine routine) {
  return Launch(
      std::make_shared<Strand>(Strand{std::move(routine), &owner, &owner._routineEpoch, owner._routineEpoch}));
}

RoutineHandle RoutineRunner::StartTask(Referent& owner, Routine task, std::string_view call) {
  return Launch(
      std::make_shared<Strand>(Strand{.routine = std::move(task), .owner = &owner, .call = std::string(call)}));
}

std::vector<RoutineHandle> RoutineRunner::FindCalls(const Component& owner, std::string_view call) const {
  std::vector<RoutineHandle> found;
  for (const auto& strand : _strands) {
    if (strand->call.empty() || strand->owner.Get() != &owner || !strand->IsAlive()) continue;
    if (call.empty() || strand->call == call) found.emplace_back(strand);
  }
  return found;
}

void RoutineRunner::Resume(Moment moment) {
  // By index, and only up to the present end: resumed routines start others.
  for (size_t index = 0, count = _strands.size(); index < count; ++index) {
    // The list may grow during Advance, but that moves only the pointers, so this reference stays
    // valid.
    Strand& strand = *_strands[index];
    if (strand.IsAlive() && IsDue(strand, moment)) Advance(strand);
  }
  std::erase_if(_strands, [](const auto& strand) { return !strand->IsAlive(); });
}

RoutineHandle RoutineRunner::Launch(std::shared_ptr<Strand> strand) {
  // A wait finds its strand through the promise, so this must be set before the routine first
  // runs.
  strand->routine._coroutine.promise().strand = strand.get();
  strand->waiter = strand->routine._coroutine;
  _strands.push_back(strand);
  Advance(*strand);
  return RoutineHandle(strand);
}

void RoutineRunner::Advance(Strand& strand) {
  strand.waiter.resume();
  // Control returns here at a wait as well as at the end, and only the outermost coroutine tells
  // which it was.
  if (!strand.routine._coroutine.done()) return;
  strand.ended = true;
  // The promise has kept any exception that ended the routine, and await_resume throws it again
  // inside Guarded.
  Guarded(strand.owner.Get(), "a routine", [&] { strand.routine.await_resume(); });
}

}  // namespace engine
