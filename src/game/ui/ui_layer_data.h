#pragma once

#include "game/prelude.h"

namespace game {

// TODO(ui): only the records that the core services hand over are here.

class zvNADSObject;
class zvPlayer;

/// What a layer is opened with.
class zvUILayerData : public Record {
 public:
  Ref<zvPlayer> player;
  bool timed = false;
  float duration = 5;  ///< Seconds.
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

/// What a popup says.
class zvUIPopupData : public Record {
 public:
  std::string message;
  std::string subMessage;
  Ref<Sprite> sprite;
};

/// A change to a counter.
class zvUINAPSPopupData : public zvUIPopupData {
 public:
  bool isPenalty = false;
  int value = 0;
  Ref<zvNADSObject> nads;
};

/// A popup, and the template to show it in.
class zvUIPopupAlertLayerData : public zvUILayerData {
 public:
  std::string templateId;
  std::shared_ptr<zvUIPopupData> data;
  bool allowDefaultSound = false;
};

}  // namespace game
