#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/content/value.h"
#include "engine/object/ref.h"

namespace engine {

/// What all events have in common, whatever their arguments.
class EventBase {
 public:
  bool HasSubscribers() const;
  /// Removes every subscription of `subscriber`.
  void RemoveAll(const Ref<Referent>& subscriber);
  void Clear() { _subscriptions.reset(); }

  /// Binds the event to an operation, as content does. Without `argument` it gets the event's own arguments.
  void Bind(const Ref<Referent>& target, const Operation& operation, std::optional<Value> argument);
  /// The same, with the target that the event passes as its argument at `index`: that very thing when it is a
  /// `type`, else the first `type` on its object. Nothing is called while it passes nothing.
  void BindToArgument(int index, const Type& type, const Operation& operation, std::optional<Value> argument);
  /// The same, with the one instance of `type`, found or made each time the event fires (`Type::sharedInstance`).
  void BindToShared(const Type& type, const Operation& operation, std::optional<Value> argument);
  /// Whether the event passes a reference as its argument at `index`.
  bool PassesReferenceAt(int index) const {
    return index >= 0 && index < _argumentCount && (_referenceArguments >> index & 1) != 0;
  }
  /// Takes over the bindings of `original`; what code has subscribed stays behind.
  void CopyBindings(const EventBase& original, Copier& copier);

 protected:
  EventBase(int argumentCount, uint32_t referenceArguments)
      : _argumentCount(argumentCount), _referenceArguments(referenceArguments) {}

  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
  using Callback = std::function<void(const void* arguments)>;
  using Boxer = std::vector<Value> (*)(const void* arguments);

  template <class Method>
  static MethodKey KeyOf(Method method) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }

  void Subscribe(std::optional<Handle> subscriber, MethodKey key, Callback callback);
  void Unsubscribe(const Handle& subscriber, MethodKey key);
  void Raise(const void* arguments, Boxer box) const;
  bool IsSilent() const { return !_subscriptions; }

 private:
  struct Subscription;
  using Subscriptions = std::vector<Subscription>;

  /// The list for changing: pruned of the dead, and not the one that a running `Raise` is walking.
  Subscriptions& Writable() const;

  mutable std::shared_ptr<Subscriptions> _subscriptions;
  int _argumentCount;
  uint32_t _referenceArguments;  ///< One bit for each argument that is a reference, the first lowest.
};

/// A list of subscribers, called in the order in which they were added.
///
/// Raising walks a snapshot, skips destroyed subscribers, and carries on after one that faults.
template <class... Args>
class Event : public EventBase {
  using Arguments = std::tuple<Args&...>;

 public:
  Event() : EventBase(sizeof...(Args), ReferenceBits()) {}

  /// Subscribes a method of `subscriber`, or a lambda that lasts as long as `subscriber` does. It may take the
  /// event's arguments or none. Adding it twice calls it twice.
  template <class T, class Method>
  void Add(T* subscriber, Method method) {
    const Handle handle = Ref<T>(subscriber).GetHandle();
    if constexpr (std::is_member_function_pointer_v<Method>) {
      Subscribe(handle, KeyOf(method), Erase(std::bind_front(method, subscriber)));
    } else {
      Subscribe(handle, {}, Erase(std::move(method)));
    }
  }
  template <class T, class Method>
  void Add(const Ref<T>& subscriber, Method method) {
    Add(&*subscriber, std::move(method));
  }
  /// Subscribes a function that belongs to nobody, and so stays until `Clear`.
  template <class Function>
  void Add(Function function) {
    Subscribe(std::nullopt, {}, Erase(std::move(function)));
  }

  /// Removes the latest subscription of that method, if there is one.
  template <class T, class Method>
  void Remove(T* subscriber, Method method) {
    Remove(Ref<T>(subscriber), method);
  }
  template <class T, class Method>
  void Remove(const Ref<T>& subscriber, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "remove a lambda with RemoveAll");
    Unsubscribe(subscriber.GetHandle(), KeyOf(method));
  }

  /// Subscribes the method so that it is called exactly once, however often this is done.
  template <class Subscriber, class Method>
  void AddOnce(const Subscriber& subscriber, Method method) {
    Remove(subscriber, method);
    Add(subscriber, method);
  }

  void operator()(Args... args) const {
    if (IsSilent()) return;
    const Arguments arguments(args...);
    Raise(&arguments, &Box);
  }

 private:
  template <class Function>
  static Callback Erase(Function function) {
    return [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, Args&...>) {
        std::apply(function, *static_cast<const Arguments*>(arguments));
      } else {
        function();
      }
    };
  }

  static constexpr uint32_t ReferenceBits() {
    static_assert(sizeof...(Args) <= 32);
    uint32_t bits = 0;
    uint32_t bit = 1;
    ((bits |= kIsRef<std::remove_cvref_t<Args>> ? bit : 0, bit <<= 1), ...);
    return bits;
  }

  /// Only plain values and references reach an operation bound by content.
  template <class T>
  static Value BoxOne([[maybe_unused]] const T& argument) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Value> || kIsRef<T>) {
      return argument;
    } else {
      return {};
    }
  }
  static std::vector<Value> Box(const void* arguments) {
    return std::apply([](const auto&... each) { return std::vector<Value>{BoxOne(each)...}; },
                      *static_cast<const Arguments*>(arguments));
  }
};

}  // namespace engine
