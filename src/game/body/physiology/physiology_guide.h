#pragma once

#include "game/prelude.h"

namespace game {

/// What an avatar's mind looks for and its body shows. The active controller sets it.
enum class zvPhysiologyGuide {
  Nothing = 0,
  SeekInteraction = 1,
  SeekProps = 2,
  SeekFaces = 4,
  FartReaction = 8,
  EmitContrails = 16,
  EmitScream = 32,
  Impacts = 64,
  Saddle = 128
};
ZV_ENUM(zvPhysiologyGuide, Nothing, SeekInteraction, SeekProps, SeekFaces, FartReaction, EmitContrails, EmitScream,
        Impacts, Saddle);
ZV_FLAGS(zvPhysiologyGuide);

}  // namespace game
