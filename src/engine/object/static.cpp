/*
 * Links `Static`s as they gain a value, and resets the newest first.
 */
#include "engine/object/static.h"

#include <utility>

namespace engine {

void StaticBase::Enlist() { _next = std::exchange(s_first, this); }

void StaticBase::ResetAll() {
  while (s_first) std::exchange(s_first, s_first->_next)->Reset();
}

}  // namespace engine
