#pragma once

#include <functional>
#include <optional>

namespace engine {

/// The list of all `Static`s that hold a value.
class StaticBase {
 public:
  /// Takes every `Static` back to its first value. The application does this as it starts and as it ends.
  static void ResetAll();

 protected:
  ~StaticBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;

  static inline constinit StaticBase* s_first = nullptr;
  StaticBase* _next = nullptr;
};

/// A static variable that lasts for one life of the engine, so that nothing leaks from one test into the next.
template <class T>
class Static final : StaticBase {
 public:
  Static() = default;
  explicit Static(T first) : _setFirst([first](T& value) { value = first; }) {}
  Static(const Static&) = delete;

  T& operator*() {
    if (!_value) [[unlikely]] {
      _value.emplace();
      if (_setFirst) _setFirst(*_value);
      Enlist();
    }
    return *_value;
  }
  T* operator->() { return &**this; }

 private:
  void Reset() override { _value.reset(); }

  std::function<void(T&)> _setFirst;
  std::optional<T> _value;
};

}  // namespace engine
