#include "game/npc/npc_event_manager.h"

namespace game {

ZV_DESCRIBE(zvNPCEventManager, "zvNPC") {}

Ref<zvNPCEventManager> zvNPCEventManager::GetInstance() {
  if (!*s_instance) *s_instance = FindInScenes<zvNPCEventManager>();
  if (!*s_instance) {
    LogInfo("WHY IS THIS BEING MADE");
    *s_instance = SceneObject::Create("zvNPCEventManager")->Add<zvNPCEventManager>();
  }
  return *s_instance;
}

}  // namespace game
