#include "game/npc/town/egg_timer.h"

#include "engine/audio/audio_clip.h"

namespace game {

ZV_DESCRIBE(zvEggTimer, "zvNPC") { ZV_FIELDS(alarmSound); }

Ref<zvEggTimer> zvEggTimer::GetInstance() { return *s_instance; }
void zvEggTimer::StartTimer() {}
void zvEggTimer::AddEgg() {}
float zvEggTimer::GetEggPassed() { return (Clock::Now() - eggStartTime) / kHuntSeconds; }
void zvEggTimer::EndTimer() {}

}  // namespace game
