#pragma once

#include <typeinfo>

#include "game/prelude.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvFAPSDeskAvatarController;
class zvGunSystem;
class zvNADSObject;
class zvNotificationObject;
class zvPlayer;
class zvWRAPSCostumeEntry;
class zvWardrobeAvatarController;

/// What a layer is opened with.
class zvUILayerData : public Record {
 public:
  Ref<zvPlayer> player;  ///< Whom the layer serves; may be empty.
  bool timed = false;    ///< Hide the layer after `duration`.
  float duration = 5;    ///< Seconds.
};

/// A new record of the kind `Data` for that player.
template <class Data = zvUILayerData>
std::shared_ptr<Data> MakeLayerData(const Ref<zvPlayer>& player) {
  const auto data = std::make_shared<Data>();
  data->player = player;
  return data;
}

/// The record, if it is a `Kind` and not one derived from that; otherwise null.
template <class Kind, class Given>
Kind* AsExactly(const std::shared_ptr<Given>& data) {
  Given* record = data.get();
  return record && typeid(*record) == typeid(Kind) ? static_cast<Kind*>(record) : nullptr;
}

/// Which gun the ammunition layer follows, and how it names it.
class zvUIAmmoLayerData : public zvUILayerData {
 public:
  Ref<zvGunSystem> gunSystem;
  zvUIAmmoInfo info;
};

/// Opens a scope's overlay.
class zvUIScopeLayerData : public zvUILayerData {};

/// A message for one player.
class zvUIGameMessageLayerData : public zvUILayerData {
 public:
  std::string message;
  std::string header;
  std::string footer;
  std::string mood = "busted";
};

/// What the loading screen shows.
class zvUILoadingLayerData : public zvUILayerData {
 public:
  std::string loading = "Loading ...";
  float progress = 0;  ///< 0 to 100.

  void Set(std::string_view text, float newProgress) {
    loading = text;
    progress = newProgress;
  }
};

/// How a challenge stands.
class zvUITimeLayerData : public zvUILayerData {
 public:
  float timeElapsed = 0;  ///< Seconds.
  std::string units;
  std::string title;
  int collected = 0;
  int total = 0;
};

/// The caption of a death.
class zvUIWastedLayerData : public zvUILayerData {
 public:
  std::string wastedName = "WASTED";
};

/// A floppy disk that has been won.
class zvUIRewardLayerData : public zvUILayerData {
 public:
  std::string reward;
  std::string assetId;
};

/// A onesie that has been won.
class zvUIRewardOnesieLayerData : public zvUILayerData {
 public:
  std::string reward;
  std::string assetId;
  bool openHood = true;
  Ref<Material> material;
};

/// A piece of a costume that has been won.
class zvUIRewardCostumeItemLayerData : public zvUILayerData {
 public:
  std::string reward;
  std::string item;  ///< The name of the display to show.
  std::string assetId;
  Ref<zvWRAPSCostumeEntry> costumeEntry;
};

/// An alert in the phone's style.
class zvUIAlertLayerData : public zvUILayerData {
 public:
  std::string message;  ///< A message code.
  std::string templateId = "systemok";
};

/// What a popup says.
class zvUIPopupData : public Record {
 public:
  std::string message;
  std::string subMessage;
  Ref<Sprite> sprite;
};

/// A notification as a popup.
class zvUINotificationPopupData : public zvUIPopupData {
 public:
  Ref<zvNotificationObject> notification;
};

/// A notification that comes with a backdrop.
class zvUIAwardPopupData : public zvUINotificationPopupData {
 public:
  Ref<Sprite> bgSprite;
};

/// A change to a counter.
class zvUINAPSPopupData : public zvUIPopupData {
 public:
  bool isPenalty = false;
  int value = 0;  ///< The size of the change, never negative.
  Ref<zvNADSObject> nads;
};

/// A popup, and the template to show it in.
class zvUIPopupAlertLayerData : public zvUILayerData {
 public:
  std::string templateId;
  std::shared_ptr<zvUIPopupData> data;
  bool allowDefaultSound = true;
};

/// The application that the phone opens with.
class zvUIvOSLayerData : public zvUILayerData {
 public:
  std::string application = "homepage";
  std::string notification;
};

/// What an item picker is opened with.
class zvUIItemLayerData : public zvUILayerData {
 public:
  std::string title = "Wardrobe";
};

/// The desk at which an item is being picked.
class zvUIFAPSLayerData : public zvUIItemLayerData {
 public:
  Ref<zvFAPSDeskAvatarController> FAPSDeskAvatarController;
};

/// The wardrobe in which a costume is being picked.
class zvUIWardrobeLayerData : public zvUIItemLayerData {
 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  Ref<zvWardrobeAvatarController> wardrobeAvatarController;
};

/// Marks data meant for a layer of panels.
class zvUIPanelLayerData : public zvUILayerData {};

/// Opens the party mode's menu.
class zvUIPartyMenuLayerData : public zvUIPanelLayerData {};

/// Opens the menu of the games.
class zvUIVoverizGamesMenuLayerData : public zvUIPanelLayerData {};

/// Opens the front end's main menu.
class zvUIMainMenuLayerData : public zvUIPanelLayerData {};

/// Opens a kiosk's menu for the seated player.
class zvUIKioskMenuLayerData : public zvUIPanelLayerData {};

}  // namespace game
