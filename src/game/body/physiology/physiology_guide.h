#pragma once

#include "game/prelude.h"

namespace game {

/// What an avatar's mind looks for and its body shows. The active controller sets it.
ZV_ENUM(zvPhysiologyGuide, Nothing = 0, SeekInteraction = 1, SeekProps = 2, SeekFaces = 4, FartReaction = 8,
        EmitContrails = 16, EmitScream = 32, Impacts = 64, Saddle = 128);
ZV_FLAGS(zvPhysiologyGuide);

}  // namespace game
