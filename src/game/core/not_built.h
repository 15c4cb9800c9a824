#pragma once

#include "game/prelude.h"

namespace game {

/// Says, once in each life of the engine, that `what` was called although it does nothing yet.
void LogNotBuilt(std::string_view what);

}  // namespace game
