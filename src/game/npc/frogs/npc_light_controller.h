#pragma once

// The controller lives with the rest of the townsfolk.
#include "game/npc/town/npc_light_controller.h"
