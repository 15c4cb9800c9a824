#pragma once

#include "engine/canvas/image.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/save/achievements/nads_totalizer.h"

namespace game {

class zvCollectableIdentity;
class zvWRAPSCostumeEntry;

/// The board of the timed hunt for all pumpkins, which starts over when a player dies.
class zvPumpkinNADSTotalizer : public zvNADSTotalizer {
  ZV_TYPE(zvPumpkinNADSTotalizer, zvNADSTotalizer);

 public:
  Ref<Text> remaining;
  Ref<Text> destroyed;
  Ref<Text> mode;
  Ref<Text> timeTaken;
  Ref<Image> modeRenderer;
  Ref<Sprite> hardModeSprite;
  Ref<Sprite> easyModeSprite;
  Ref<SceneObject> pumpkinParent;
  Ref<zvWRAPSCostumeEntry> satanCostume;  ///< For the hard mode.
  Ref<zvWRAPSCostumeEntry> satunCostume;  ///< For the easy mode.

  int totalPumpkins = 0;
  bool isComplete = false;
  bool isEasyMode = false;  ///< A player has been seen wearing something that helps.
  float finishTime = 0;     ///< Seconds.

  int GetRemaining() const;
  void UpdateDisplay() override;

 protected:
  void Initialize() override;
  void LateFrame() override;

 private:
  void ShowMode();
  void CheckEasyMode();
  void ResetChallenge();
  void Complete();

  List<Ref<zvCollectableIdentity>> _pumpkins;
  zvLazyStopWatch _collectionTime;
  zvLazyStopWatch _easyModeCheckTime;
  bool _hasStartedTimer = false;
};

}  // namespace game
