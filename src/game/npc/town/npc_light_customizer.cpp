#include "game/npc/town/npc_light_customizer.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/frog/costume/accessories_manager.h"

namespace game {

ZV_DESCRIBE(zvNPCLightCustomizer, "zvNPC") { ZV_FIELDS(skin, accessoriesManager, npcController); }

}  // namespace game
