#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

/// Says which spawnable item an object is.
class zvFAPSIdentity : public zvLibraryIdentity {
  // TODO(props): the spawn information.
  ZV_TYPE(zvFAPSIdentity, zvLibraryIdentity);
};

}  // namespace game
