/*
 * Sets up a manager once, however often it is requested.
 */
#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvSingletonBase, "zvSystem") {}

void zvSingletonBase::Initialize() {
  if (!std::exchange(isInited, true)) Init();
}

}  // namespace game
