/*
 * Holds things back until zvSceneLoading reports the scene ready. Both components poll it frame by
 * frame and act once, after which a flag makes them idle.
 */
#include "game/core/scenes/after_loading.h"

#include "game/core/lists.h"
#include "game/core/scenes/scene_loading.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvActivateAfterLoading, "zvScene") { ZV_FIELDS(targets, launchUIOnLoad); }

void zvActivateAfterLoading::Started() { SetAllActive(targets, false); }

void zvActivateAfterLoading::Frame() {
  if (_loaded || zvSceneLoading::IsLoading()) return;
  _loaded = true;
  SetAllActive(targets, true);
  if (launchUIOnLoad == "StartSettings") {
    zvUICameraManager::SystemUICamera()->UpdateUILayer(launchUIOnLoad, std::make_shared<zvUILayerData>());
  }
}

ZV_DESCRIBE(zvShowUIAfterLoading, "zvScene") { ZV_FIELDS(ui, delay); }

void zvShowUIAfterLoading::Frame() {
  constexpr int kIdleFrames = 5;
  // The first five frames pass without a look at the loading state; the sixth is the first to ask.
  if (_displayed || ++_framesSeen <= kIdleFrames) return;

  // The watch starts on one frame and is first read on a later one, so even a delay of 0 does not
  // open the screen on the frame that loading ends.
  if (!_loadedTime) {
    if (!zvSceneLoading::IsLoading()) zvStopWatch::StartWatch(_loadedTime);
  } else if (_loadedTime->Seconds() > delay) {
    _displayed = true;
    zvUICameraManager::OpenSystemScreen(ui);
  }
}

}  // namespace game
