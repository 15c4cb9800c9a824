/*
 * Holds a counter's values and carries each change through to the save, the subscribers and the
 * screen. Reads and writes first ask the manager to fill the counter from the save. Adding is
 * built on reading and setting: it clamps the sum, stores it and then shows a popup. Setting alone
 * does not clamp or show anything.
 */
#include "game/core/counters/nads_object.h"

#include "engine/render/sprite.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/counters/nads_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

std::string IdOf(const Ref<zvAvatar>& avatar) {
  // An avatar without an entity yields the empty id, and so counts towards the world's value.
  return avatar && avatar->hasEntity() ? avatar->avatarEntity()->avatarid() : "";
}

/// Empty for an avatar that no player controls.
Ref<zvUICamera> CameraFor(const Ref<zvAvatar>& avatar) {
  if (IdOf(avatar).empty()) return zvUICameraManager::SystemUICamera();
  // A non-empty id proves that the avatar is not null, so it can be used here without another
  // check.
  return avatar->isControlledByPlayer ? zvUICameraManager::PlayerUICamera(avatar->player()) : nullptr;
}

int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // Adding in 64 bits avoids overflow: 2,000,000,000 + 500,000,000 becomes 2,147,483,647 instead
  // of wrapping round.
  return static_cast<int>(Clamp(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

ZV_DESCRIBE(zvNADSObject, "zvNADS") {
  ZV_FIELDS(id, name, icon, minimumValue, useMaximum, maximumValue, localOnly, alertTemplate);
}

int zvNADSObject::GetValue(std::string_view avatarId) {
  zvNADSManager::RequestPopulateNADSObject(this);
  return ValueOf(avatarId);
}

int zvNADSObject::GetValue(const Ref<zvAvatar>& avatar) { return GetValue(IdOf(avatar)); }

void zvNADSObject::SetValue(int value, std::string avatarId) {
  // Saving writes all of the values, so the others must not still be those of another world.
  zvNADSManager::RequestPopulateNADSObject(this);
  ValueOf(avatarId) = value;
  if (!localOnly) zvNADSManager::SaveNADSObject(this);

  if (!OnChangeValue.HasSubscribers()) return;
  LogDebug("CHANGE VALUE {}", worldValue);
  // Raised after storing and saving, so a subscriber that reads the counter gets the new value.
  OnChangeValue(avatarId);
}

void zvNADSObject::AddToValue(int amount, const Ref<zvAvatar>& avatar) {
  const int before = GetValue(avatar);
  // With a maximum of 1500, adding 25 to 1490 gives 1500. Adding 25 again changes nothing, so it
  // is neither saved nor shown.
  const int after = ClampValue(SaturatedSum(before, amount));
  if (after == before) return;
  SetValue(after, IdOf(avatar));
  // An amount of 0 can still get this far, when clamping pulls a stored value back within the
  // limits. The popup shows the amount asked for, 25 in the example above, beside the new total.
  if (amount != 0) ShowPopup(amount, avatar);
}

void zvNADSObject::ShowPopup(int amount, const Ref<zvAvatar>& avatar) {
  const Ref<zvUICamera> camera = CameraFor(avatar);
  // By now the value is already stored, so a missing camera costs only the popup.
  if (!camera) return LogInfo("No UI Camera foudn on drop");

  const auto points = std::make_shared<zvUINAPSPopupData>();
  points->isPenalty = amount < 0;
  points->value = std::abs(amount);
  points->nads = this;
  points->message = name;
  points->subMessage = TotalString(avatar);

  const auto alert = std::make_shared<zvUIPopupAlertLayerData>();
  alert->templateId = alertTemplate;
  alert->data = points;
  alert->allowDefaultSound = false;
  camera->Activate();
  camera->UpdateUILayer("popup", alert);
}

void zvNADSObject::Reset() {
  worldValue = 0;
  _valuesByAvatarId.Clear();
}

std::string zvNADSObject::TotalString(const Ref<zvAvatar>& avatar) {
  const int value = GetValue(avatar);
  return useMaximum ? fmt::format("{}/{}", value, maximumValue) : fmt::format("total {}", value);
}

int zvNADSObject::ClampValue(int value) const {
  value = std::max(value, minimumValue);
  // The maximum is applied last, so it wins if the minimum is set above it.
  return useMaximum ? std::min(value, maximumValue) : value;
}

}  // namespace game
