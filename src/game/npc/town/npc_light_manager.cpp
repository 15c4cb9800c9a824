#include "game/npc/town/npc_light_manager.h"

namespace game {

ZV_DESCRIBE(zvNPCLightManager, "zvNPC") { ZV_FIELDS(maximumNPCS); }

// TODO(gangs): the registration, the loops and the modes follow with the egg timer.
Ref<zvNPCLightManager> zvNPCLightManager::GetInstance() {
  if (!*s_instance) *s_instance = FindInScenes<zvNPCLightManager>();
  if (!*s_instance) *s_instance = SceneObject::Create("_zvNPCLightManager")->Add<zvNPCLightManager>();
  return *s_instance;
}
bool zvNPCLightManager::HasInstance() { return static_cast<bool>(*s_instance); }
void zvNPCLightManager::StartSharkAttack() { sharkAttack = true; }
void zvNPCLightManager::Frame() {}
void zvNPCLightManager::PhysicsStep() {}
void zvNPCLightManager::LateFrame() {}
void zvNPCLightManager::Destroyed() {}

}  // namespace game
