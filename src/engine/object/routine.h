#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct Strand;

/// A function that can wait. It does nothing until a component starts it or another routine awaits it.
///
/// Take parameters by value, and never write one as a lambda with captures: both are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { fault = std::current_exception(); }

    Strand* strand = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  // Awaiting a routine runs it as a part of the caller: they wait, stop and fault together.
  bool await_ready() const noexcept { return false; }
  Coroutine await_suspend(Coroutine caller) const noexcept {
    _coroutine.promise().strand = caller.promise().strand;
    _coroutine.promise().caller = caller;
    return _coroutine;
  }
  void await_resume() const {
    if (_coroutine.promise().fault) std::rethrow_exception(_coroutine.promise().fault);
  }

 private:
  friend class RoutineRunner;

  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

/// Something that a routine can `co_await`.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep, OtherRoutine };

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Coroutine waiter) const;
  void await_resume() const noexcept {}

  Kind kind = Kind::GameTime;
  double seconds = 0;
};

// Timed waits end after the Frame phase, never in the frame in which they began.
inline Wait Seconds(float gameSeconds) { return {Wait::Kind::GameTime, gameSeconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait Milliseconds(int realMilliseconds) { return {Wait::Kind::RealTime, realMilliseconds / 1000.0}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait AfterPhysicsStep() { return {Wait::Kind::PhysicsStep}; }

/// A started routine or task. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Strand> strand) : _strand(std::move(strand)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;
  bool operator==(const RoutineHandle& other) const {
    return !_strand.owner_before(other._strand) && !other._strand.owner_before(_strand);
  }

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Coroutine waiter) const;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<Strand> _strand;
};

class Referent;

/// Runs `task` at once up to its first wait. It survives deactivation, and ends when `owner` is destroyed.
RoutineHandle StartTask(Referent& owner, Routine task);

}  // namespace engine
