#pragma once

#include <utility>

#include "engine/object/fault.h"

namespace engine {

/// A part of the engine of which the running application owns one, reached through `T::Get()`.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Get() {
    if (!s_current) [[unlikely]] {
      RaiseFault("the engine is not running");
    }
    return static_cast<T&>(*s_current);
  }
  static bool Exists() { return s_current != nullptr; }

 protected:
  Service() : _outer(std::exchange(s_current, this)) {}
  ~Service() { s_current = _outer; }

 private:
  static inline constinit Service* s_current = nullptr;
  Service* _outer;  ///< A test may make one of its own beside the application's.
};

}  // namespace engine
