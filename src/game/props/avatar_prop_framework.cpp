/*
 * Chooses a hold style from the frame's input and gives the placement that belongs to it.
 * Initialize indexes the positions by style, UpdateStatus turns the input into the current style,
 * and the getters then look up the transform for it.
 */
#include "game/props/avatar_prop_framework.h"

#include "game/avatar/avatar.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvPropFrameworkPosition, "zvProps") { ZV_FIELDS(name, holdStyle, target); }
ZV_DESCRIBE(zvAvatarPropFramework, "zvProps") {
  ZV_FIELDS(frameworkEnabled, forceChild, positions, activeTransform, currentHoldStyle);
}

void zvAvatarPropFramework::Initialize() {
  Base::Initialize();
  frameworkPositionByStyle = {};
  for (const zvPropFrameworkPosition& position : positions) {
    // The first position listed for a style wins; later ones for the same style are ignored.
    if (!frameworkPositionByStyle.Contains(position.holdStyle))
      frameworkPositionByStyle.Set(position.holdStyle, position);
  }
  const bool found = frameworkPositionByStyle.Contains(currentHoldStyle);
  if (found) {
    currentPlacementPosition = frameworkPositionByStyle.Get(currentHoldStyle);
  } else {
    LogError("Framework hold style not found {}", EnumName(currentHoldStyle));
  }
  input.Reset();
  // Gives the getter something to return before a style's own target has been taken. It is a child
  // of this object, so it moves along with it.
  if (!activeTransform && found && currentPlacementPosition.target) {
    activeTransform = SceneObject::Create("activeTransform", Owner());
    activeTransform->SetPose(currentPlacementPosition.target->Position(), currentPlacementPosition.target->Rotation());
  }
}

void zvAvatarPropFramework::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (avatar && avatar->propManager()) avatar->propManager()->targetingSystem();
}

void zvAvatarPropFramework::UpdateStatus() {
  // Later tests override earlier ones: examine beats attack, attack beats pour, and pour beats
  // standing. Aim cancels pour, so with both requested the style is AIM. With no request and a
  // movement factor of 0 it is STAND.
  currentHoldStyle = input.useAim ? zvPropHoldStyle::AIM : zvPropHoldStyle::HOLD;
  if (input.useAim) input.usePour = false;
  if (!input.useAim && input.movementFactor <= 0) currentHoldStyle = zvPropHoldStyle::STAND;
  if (input.usePour) currentHoldStyle = zvPropHoldStyle::POUR;
  const Ref<zvAvatarPropManager> props = activeAvatar ? activeAvatar->propManager() : nullptr;
  if (props && props->RequireAIM() && input.useAim) {
    // Done before attack or examine can replace the style, so it is the AIM placement that turns
    // towards the target.
    if (const auto aim = GetPlacementStyle(currentHoldStyle)) aim->LookAt(input.targetPosition, kUp);
  }
  if (input.useAttack) {
    currentHoldStyle = zvPropHoldStyle::ATTACK;
    input.useAttack = false;
  }
  if (input.useExamine) currentHoldStyle = zvPropHoldStyle::EXAMINE;
}

zvPropHoldStyle zvAvatarPropFramework::GetCurrentPlacementStyle() {
  Init();
  return currentHoldStyle;
}

Ref<SceneObject> zvAvatarPropFramework::GetCurrentPlacementTransform() {
  Init();
  if (const auto target = GetPlacementStyle(currentHoldStyle)) activeTransform = target;
  return activeTransform;
}

Ref<SceneObject> zvAvatarPropFramework::GetPlacementStyle(zvPropHoldStyle style) const {
  return frameworkPositionByStyle.Get(style).target;
}

}  // namespace game
