/*
 * Logs defaultFPS and hands it to the screen as the frame cap.
 */
#include "game/core/platform/fps_manager.h"

#include "engine/app/screen.h"

namespace game {

ZV_DESCRIBE(zvFPSManager, "zvUtilities") {}

void zvFPSManager::ApplyCap() const {
  LogInfo("Target Frame rate set to :{}", defaultFPS);
  Screen::SetFrameCap(defaultFPS);
}

}  // namespace game
