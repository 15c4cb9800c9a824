/*
 * Shows an alert by loading a message template and passing it, with the alert's text, to a phone
 * notification that renders it. UpdateLayerData does this work, while showing and hiding switch
 * the canvas group around the base calls. The player's controls reach the notification only once
 * canClose is set.
 */
#include "game/ui/layers/ui_alert_layer.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rectangle.h"
#include "game/phone/os_notification.h"
#include "game/phone/v_os.h"

namespace game {

ZV_DESCRIBE(zvNotificationAlertTemplate, "zvCamera.ui") { ZV_FIELDS(alertMessage, alertUILayer, timed, duration); }

ZV_DESCRIBE(zvUIAlertLayer, "zvCamera.ui") { ZV_FIELDS(canClose, OSnotification, messagesFolder); }

void zvUIAlertLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  if (!data->timed) canClose = true;
  Base::UpdateLayerData(data);
  LogDebug("ALERT UI LAYER");
  const auto* alert = AsExactly<zvUIAlertLayerData>(data);
  if (!alert || !OSnotification) return;

  Value profile = LoadText(messagesFolder + alert->templateId);
  // An id without a template falls back to "systemok". If that fails too, the method returns
  // before the wipe below, so the earlier notification stays on display.
  if (profile.IsNull()) profile = LoadText(messagesFolder + "systemok");
  if (profile.IsNull()) return LogError("No alert template {}", alert->templateId);

  if (OSnotification->notificationHolder) OSnotification->WipeDisplay(OSnotification->notificationHolder->Owner());
  const Value request = Value::MakeTable({{"OS", Get<zvvOS>()}, {"notificationProfile", profile}});
  OSnotification->RenderNotification(request, alert->message);
}

void zvUIAlertLayer::ShowLayer() {
  if (const auto group = Get<CanvasGroup>()) group->SetShown(true);
  Base::ShowLayer();
}

void zvUIAlertLayer::HideLayer() {
  if (const auto group = Get<CanvasGroup>()) group->SetShown(false);
  Base::HideLayer();
}

void zvUIAlertLayer::UpdateInteraction() {
  if (activePlayer && canClose && OSnotification) OSnotification->UpdateControls(activePlayer);
}

}  // namespace game
