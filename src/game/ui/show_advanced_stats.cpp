/*
 * Reads the saved stats setting, off by default, in `Enabled` alone, so a later change waits until
 * that runs again.
 */
#include "game/ui/show_advanced_stats.h"

#include "engine/canvas/frame_rate_counter.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvShowAdvancedStats, "zvCamera.ui") { ZV_FIELDS(FPSCounter); }

void zvShowAdvancedStats::Enabled() {
  show_stats = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_SHOW_STATS, false);
  if (FPSCounter) FPSCounter->SetMode(show_stats ? FrameRateMode::Shown : FrameRateMode::Off);
}

}  // namespace game
