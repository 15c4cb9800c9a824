/*
 * Keeps an event's subscriptions, which are callbacks from code or operations bound by content,
 * and calls them in the order they were added. The list is shared and copied on write: Raise walks
 * a snapshot while handlers may change the event through Writable, which makes a fresh list if the
 * old one has another holder. Subscribers are held by handle; entries whose subscriber has died
 * are skipped, and dropped at the next write.
 */
#include "engine/object/event.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/codecs.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"

namespace engine {

/// Either code's `callback`, or content's `operation`.
struct EventBase::Subscription {
  // An entry without a subscriber, such as a binding to an argument or to a shared instance, never
  // counts as dead.
  bool IsDead() const { return subscriber && !subscriber->IsAlive(); }
  bool BelongsTo(const Handle& handle) const { return subscriber && subscriber->Identity() == handle.Identity(); }
  Referent* Target() const { return subscriber ? subscriber->Target() : nullptr; }

  std::optional<Handle> subscriber;
  MethodKey key{};
  Callback callback;
  const Operation* operation = nullptr;
  std::optional<Value> argument;
  /// Set when the operation acts on one of the event's own arguments: which, and what it must be.
  int argumentTarget = -1;
  // Null for a binding to a fixed target. Shared bindings set it too, so `toShared` has to be
  // tested first.
  const Type* targetType = nullptr;
  bool toShared = false;  ///< It acts on the shared instance of `targetType`.
};

namespace {

/// What a binding to the event's argument acts on: `given` itself, or the first `type` on its object.
Referent* ArgumentTarget(Referent* given, const Type& type) {
  // A null argument goes back as null, which Raise takes as nothing to do; only a real object
  // without the wanted type is a fault.
  if (!given || given->GetType().IsA(type)) return given;
  SceneObject* object = Cast<SceneObject>(given);
  if (const auto* component = Cast<Component>(given)) object = component->Owner().Get();
  Referent* found = object ? object->FindComponent(Wanted::Of(type)) : nullptr;
  if (!found) RaiseFault(fmt::format("{} is no {} and holds none", given->Label(), type.name));
  return found;
}

}  // namespace

bool EventBase::HasSubscribers() const {
  return _subscriptions && !std::ranges::all_of(*_subscriptions, &Subscription::IsDead);
}

void EventBase::RemoveAll(const Ref<Referent>& subscriber) {
  std::erase_if(Writable(), [&](const Subscription& each) { return each.BelongsTo(subscriber.GetHandle()); });
}

void EventBase::Bind(const Ref<Referent>& target, const Operation& operation, std::optional<Value> argument) {
  Writable().push_back({.subscriber = target.GetHandle(), .operation = &operation, .argument = std::move(argument)});
}

void EventBase::BindToArgument(int index, const Type& type, const Operation& operation, std::optional<Value> argument) {
  Writable().push_back(
      {.operation = &operation, .argument = std::move(argument), .argumentTarget = index, .targetType = &type});
}

void EventBase::BindToShared(const Type& type, const Operation& operation, std::optional<Value> argument) {
  Writable().push_back(
      {.operation = &operation, .argument = std::move(argument), .targetType = &type, .toShared = true});
}

void EventBase::CopyBindings(const EventBase& original, Copier& copier) {
  Clear();
  if (original.IsSilent()) return;
  for (const Subscription& each : *original._subscriptions) {
    // Callbacks stay behind; only content's bindings are copied.
    if (!each.operation || each.IsDead()) continue;
    std::optional<Value> argument;
    CopyValue(copier, each.argument, argument);
    if (each.toShared) {
      BindToShared(*each.targetType, *each.operation, std::move(argument));
    } else if (each.targetType) {
      BindToArgument(each.argumentTarget, *each.targetType, *each.operation, std::move(argument));
    } else {
      Bind(copier.Counterpart(each.Target()), *each.operation, std::move(argument));
    }
  }
}

void EventBase::Subscribe(std::optional<Handle> subscriber, MethodKey key, Callback callback) {
  // Duplicates are kept: a method subscribed twice is called twice, and each Unsubscribe takes off
  // one.
  Writable().push_back({subscriber, key, std::move(callback)});
}

void EventBase::Unsubscribe(const Handle& subscriber, MethodKey key) {
  if (IsSilent()) return;
  Subscriptions& all = Writable();
  const auto latest = std::find_if(all.rbegin(), all.rend(), [&](const Subscription& each) {
    return each.BelongsTo(subscriber) && each.key == key;
  });
  // A reverse iterator's base lies one element further on: for a match at index 1, latest.base()
  // is index 2 and next(latest).base() is index 1.
  if (latest != all.rend()) all.erase(std::next(latest).base());
}

void EventBase::Raise(const void* arguments, Boxer box) const {
  if (std::ranges::any_of(*_subscriptions, &Subscription::IsDead)) Writable();

  // From here on `this` is left alone: a subscriber may drop the record that holds the event.
  const std::shared_ptr<const Subscriptions> snapshot = _subscriptions;
  // A handler added during the raise waits for the next one, and one removed still runs in this
  // one unless its subscriber has died.
  for (const Subscription& each : *snapshot) {
    if (each.IsDead()) continue;
    Referent* target = each.Target();
    try {
      if (each.operation) {
        // A fixed or shared target with an authored argument needs nothing from the event, so
        // boxing is skipped; a binding to an argument still needs it to find its target.
        const bool needsArguments = !each.argument || (each.targetType && !each.toShared);
        const std::vector<Value> boxed = needsArguments ? box(arguments) : std::vector<Value>{};
        if (each.toShared) {
          target = each.targetType->sharedInstance ? each.targetType->sharedInstance() : nullptr;
          if (!target) RaiseFault(fmt::format("{} has no shared instance", each.targetType->name));
        } else if (each.targetType) {
          if (!PassesReferenceAt(each.argumentTarget)) RaiseFault("the event passes no reference there");
          target = ArgumentTarget(boxed[each.argumentTarget].AsRef<Referent>().Get(), *each.targetType);
          if (!target) continue;
        }
        each.operation->call(*target, each.argument ? std::vector<Value>{*each.argument} : boxed);
      } else {
        each.callback(arguments);
      }
    } catch (const std::exception& fault) {
      // Caught for each subscription on its own, so that one failing handler does not keep the
      // later ones from running.
      ReportFault(target, "an event handler", fault.what());
    }
  }
}

EventBase::Subscriptions& EventBase::Writable() const {
  if (!_subscriptions) {
    _subscriptions = std::make_shared<Subscriptions>();
  } else if (_subscriptions.use_count() > 1) {
    _subscriptions = std::make_shared<Subscriptions>(*_subscriptions);
  }
  // Pruning shifts the entries, so iterators taken before a call to Writable no longer hold.
  std::erase_if(*_subscriptions, std::mem_fn(&Subscription::IsDead));
  return *_subscriptions;
}

}  // namespace engine
