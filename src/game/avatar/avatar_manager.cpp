/*
 * Gives a manager its hub, and sends its lookups of sibling managers there, so that the hub holds
 * the one cached reference to each sibling.
 */
#include "game/avatar/avatar_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvAvatarManager, "zvIPACS") {}

void zvAvatarManager::Init() {
  // The flag is raised before `Initialize` runs, so an `Init` reached from inside it returns at
  // once instead of recursing.
  if (!std::exchange(inited, true)) Initialize();
}

Ref<zvAvatar> zvAvatarManager::avatar() {
  if (!_avatar) _avatar = GetOrAdd<zvAvatar>();
  return _avatar;
}

Ref<zvAvatarControllerManager> zvAvatarManager::controllerManager() { return avatar()->controllerManager(); }
Ref<zvCharacterRigManager> zvAvatarManager::rigManager() { return avatar()->rigManager(); }
Ref<zvAvatarPropManager> zvAvatarManager::propManager() { return avatar()->propManager(); }
Ref<zvAvatarPhysiology> zvAvatarManager::physiology() { return avatar()->physiology(); }
Ref<zvAvatarCameraManager> zvAvatarManager::cameraManager() { return avatar()->cameraManager(); }
Ref<zvWRAPSAssembler> zvAvatarManager::WRAPSAssembler() { return avatar()->WRAPSAssembler(); }

Ref<zvObjectLOD> zvAvatarManager::LOD() {
  const Ref<zvObject> obj = avatar()->obj();
  return obj ? obj->LOD() : nullptr;
}

Ref<zvMEMOSystem> zvAvatarManager::MEMOSystem() {
  const Ref<zvAvatarEntity> entity = avatar()->avatarEntity();
  // An avatar can exist before it is given an entity, so callers must expect an empty result.
  if (!entity) return nullptr;
  return entity->MEMOSystem();
}

}  // namespace game
