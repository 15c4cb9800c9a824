#include "engine/object/component.h"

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

}  // namespace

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
