/*
 * Ties a plug-in to the start and end events of its controller, and holds the avatar between them.
 */
#include "game/avatar/controllers/avatar_controllable.h"

#include "game/avatar/controllers/avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvAvatarControllable, "zvIPACS") {}

void zvAvatarControllable::Init() {
  // Without a controller the exchange is not reached, so `inited` stays false and a later call can
  // still succeed.
  if (avatarController && !std::exchange(inited, true)) Initialize();
}

void zvAvatarControllable::Initialize() {
  avatarController->OnStartController.Add(this, &Self::ActivateControls);
  avatarController->OnEndController.Add(this, &Self::DeactivateControls);
}

void zvAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  activeAvatar = avatar;
  isControlled = true;
}

void zvAvatarControllable::DeactivateControls(const Ref<zvAvatar>& /*avatar*/) {
  activeAvatar = nullptr;
  isControlled = false;
}

}  // namespace game
