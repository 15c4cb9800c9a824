#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;

ZV_ENUM(zvNotificationStyle, NOTIFICATION, AWARD, COSTUME);

/// The texts and pictures of a notification.
struct zvAlertData {
  ZV_STRUCT(zvAlertData);

  std::string subject;
  std::string message;
  Ref<Sprite> icon;
  Ref<Sprite> bgIcon;
  std::string response;
};

/// A popup that an achievement, a counter or a costume shows.
class zvNotificationObject : public zvScriptableObject {
  ZV_TYPE(zvNotificationObject, zvScriptableObject);

 public:
  std::string notificationName;
  zvAlertData data;
  zvNotificationStyle style = zvNotificationStyle::NOTIFICATION;
  std::string templateId = "notification";  ///< "template" in content.
  bool timed = true;
  float duration = 7;        ///< Seconds.
  bool displayOnce = true;   ///< An achievement shows it only when first unlocked.
  bool allowPlayer = false;  ///< May be shown on the player's own screen instead of the system's.

  /// `player` may be empty.
  void TriggerAlert(Ref<zvPlayer> player);
};

}  // namespace game
