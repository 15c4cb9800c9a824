#include "game/avatar/avatar.h"

#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/props/avatar_prop_manager.h"
#include "game/ui/menus/player_menu_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatar, "zvIPACS") {}

Ref<zvAvatarEntity> zvAvatar::avatarEntity() { return nullptr; }
Ref<zvAvatarControllerManager> zvAvatar::controllerManager() { return GetInChildren<zvAvatarControllerManager>(); }
Ref<zvAvatarPropManager> zvAvatar::propManager() { return GetInChildren<zvAvatarPropManager>(); }
Ref<zvAvatarPhysiology> zvAvatar::physiology() { return GetInChildren<zvAvatarPhysiology>(); }
Ref<zvPlayerMenuManager> zvAvatar::menuManager() { return Get<zvPlayerMenuManager>(); }

}  // namespace game
