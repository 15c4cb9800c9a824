// Operations of the townsfolk whose headers stand but whose bodies are still being written. Each goes from here as
// its own file gains it (a second definition stops the link).
// TODO(npc town): the controller's and the manager's bodies; then this file goes.

#include "game/core/not_built.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"

namespace game {

void zvNPCLightController::DestroyNPC() { LogNotBuilt("zvNPCLightController.DestroyNPC"); }
void zvNPCLightController::NewEvent(const zvNPCEvent&) { LogNotBuilt("zvNPCLightController.NewEvent"); }
bool zvNPCLightController::ExitNPCRagdoll(const Ref<SceneObject>&, const Vec3&) {
  LogNotBuilt("zvNPCLightController.ExitNPCRagdoll");
  return false;
}
void zvNPCLightController::ConvertType(zvNPCFrogType, int) { LogNotBuilt("zvNPCLightController.ConvertType"); }
Ref<SceneObject> zvNPCLightManager::GetRandomTargetPosition() {
  LogNotBuilt("zvNPCLightManager.GetRandomTargetPosition");
  return nullptr;
}
void zvNPCLightManager::AddEgg() { LogNotBuilt("zvNPCLightManager.AddEgg"); }

}  // namespace game
