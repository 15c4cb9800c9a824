#pragma once

#include "play/props_in_town.h"

namespace game {

/// A player at the keys in the town of the NPC frogs. Every play test of the NPC frogs shares this one fixture, as a
/// suite of tests must.
class NPCFrogs : public PropsInTown {};

}  // namespace game
