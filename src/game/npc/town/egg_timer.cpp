/*
 * Runs an egg hunt on the game clock: starting it clears the score and stamps the time, eggs count
 * until the hunt's length has gone by, and ending it plays the alarm and saves the score.
 */
#include "game/npc/town/egg_timer.h"

#include "engine/audio/audio_clip.h"
#include "game/core/singleton.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvEggTimer, "zvNPC") { ZV_FIELDS(alarmSound); }

Ref<zvEggTimer> zvEggTimer::GetInstance() {
  return FindManager<zvEggTimer>({.byName = "_zvEggTimer", .create = "_zvEggTimer"});
}

void zvEggTimer::StartTimer() {
  eggCount = 0;
  eggStartTime = Clock::Now();
}

void zvEggTimer::AddEgg() {
  if (GetEggPassed() <= 1) ++eggCount;
}

// Not capped at 1: 7 seconds in it gives 7 / 35 = 0.2, and 70 seconds in it gives 2.
float zvEggTimer::GetEggPassed() { return (Clock::Now() - eggStartTime) / kHuntSeconds; }

// Call it once a hunt: the count stays until the next StartTimer, and each call passes it to the
// total.
void zvEggTimer::EndTimer() {
  zvMusicChannelManager::SoundPlayOneTime(alarmSound);
  zvSaveDataManager::SetLargerInteger(eggCount, zvSaveDataManager::KNOCKDOWN, "eggCount");
  zvSaveDataManager::AddValueInteger(eggCount, zvSaveDataManager::KNOCKDOWN, "knockDownTotal");
}

}  // namespace game
