/*
 * Puts a notification on screen as a layer of a UI camera. TriggerAlert settles the player and the
 * camera, builds the layer and hands it over under a layer name that depends on the style. For
 * styles other than COSTUME, MakePopup first nests the notification in a card and the card in a
 * popup layer.
 */
#include "game/save/achievements/notification_object.h"

#include "engine/render/sprite.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

std::shared_ptr<zvUIPopupAlertLayerData> MakePopup(zvNotificationObject& notification) {
  auto card = std::make_shared<zvUINotificationPopupData>();
  if (notification.style == zvNotificationStyle::AWARD) {
    auto award = std::make_shared<zvUIAwardPopupData>();
    award->bgSprite = notification.data.bgIcon;
    card = award;
  }
  // Set after the card's type is chosen, so plain and award cards both refer to the notification.
  card->notification = &notification;

  auto popup = std::make_shared<zvUIPopupAlertLayerData>();
  popup->data = card;
  popup->templateId = notification.templateId;
  popup->timed = notification.timed;
  popup->duration = notification.duration;
  return popup;
}

}  // namespace

ZV_DESCRIBE(zvAlertData, "zvJAMS") { ZV_FIELDS(subject, message, icon, bgIcon, response); }

ZV_DESCRIBE(zvNotificationObject, "zvJAMS") {
  ZV_FIELDS(notificationName, data, style, timed, duration, displayOnce, allowPlayer);
  describe.AddField<&Self::templateId>("template");
}

void zvNotificationObject::TriggerAlert(Ref<zvPlayer> player) {
  Ref<zvUICamera> camera;
  if (player && allowPlayer) {
    camera = zvUICameraManager::PlayerUICamera(player);
  } else {
    // The given player is replaced here even if it was valid but allowPlayer is off.
    player = zvPlayerManagement::GetUniversalPlayer();
  }
  // Also covers a player for whom no camera was found; the layer still carries that player.
  if (!camera) camera = zvUICameraManager::SystemUICamera();
  if (!camera) return;

  const bool isCostume = style == zvNotificationStyle::COSTUME;
  // A costume keeps this bare layer, so templateId, timed and duration don't affect it.
  std::shared_ptr<zvUILayerData> layer = std::make_shared<zvUIAlertLayerData>();
  if (!isCostume) layer = MakePopup(*this);
  layer->player = player;
  camera->Activate();
  camera->UpdateUILayer(isCostume ? "reward_costume_item" : "popup", layer);
}

}  // namespace game
