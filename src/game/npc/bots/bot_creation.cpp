/*
 * Brings a bot into the scene from a placed component, starts its avatar and thins out spawners.
 * The creation component waits in LateFrame until the managers are found, then makes or looks up
 * its bot by id and passes itself to that bot, which builds the avatar from it. The limiter works
 * apart from this, once, when it starts.
 */
#include "game/npc/bots/bot_creation.h"

#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"

#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/core/lists.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/save_system.h"
#include "game/wraps/wardrobes/wardrobe.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvBotCreation, "zvMEDS") { ZV_FIELDS(avatarPrefab, profileGenerator, forceActive); }
ZV_DESCRIBE(zvBotAvatar, "zvMEDS") { ZV_FIELDS(overrideAvatarControlType); }
ZV_DESCRIBE(zvBotLimiter, "zvMEDS") { ZV_FIELDS(limiterParent, percent); }

Ref<SceneObject> zvBotCreation::spawnTransform() {
  if (!_spawnTransform) _spawnTransform = Owner();
  return _spawnTransform;
}

Ref<zvWRAPSWardrobe> zvBotCreation::WRAPSWardrobe() {
  // The optional tells "not looked yet" from "looked and found none", so a failed search is also
  // remembered and not repeated.
  if (!_WRAPSWardrobe) _WRAPSWardrobe = Get<zvWRAPSWardrobe>();
  return *_WRAPSWardrobe;
}

void zvBotCreation::LateFrame() {
  if (!isLoading) return;
  // Polled every late frame until all four are there; the flag is cleared before the avatar is
  // made, so this happens once.
  if (!zvPlayerManagement::IsFound() || !zvWRAPSManager::IsFound() || !zvFAPSManager::IsFound() ||
      !zvAvatarEntityManager::IsFound()) {
    return;
  }
  isLoading = false;
  DisplayAvatar();
}

void zvBotCreation::DisplayAvatar() {
  // Raised before any work, so a try that fails further down is not repeated.
  if (std::exchange(inited, true)) return;
  LogInfo("init bot ");
  // Only a bot made here is forced active. One that came with an id, as from a hive, is activated
  // by whoever released it unless forceActive was set.
  if (_botIdentity < 0) {
    const Ref<zvBot> bot = zvBotManager::GenerateBot();
    if (!bot) return LogError("zvBOT CREATION ERROR :: no bot manager");
    _botIdentity = bot->identity;
    forceActive = true;
  }
  GenerateAvatar();
  if (forceActive) zvBotManager::Activate(_botIdentity);
}

void zvBotCreation::GenerateAvatar() {
  const Ref<zvBot> bot = zvBotManager::GetBotById(_botIdentity);
  if (!bot) return LogError("zvBOT CREATION ERROR :: could not find bot by ID");
  // The case when the bot built its avatar from this component before the late frame came.
  if (bot->hasAvatar()) return;
  const Ref<SceneObject> spawn = spawnTransform();
  bot->GenerateAvatar(*this, spawn->Position() + kSpawnRise * kUp, spawn->Rotation());
}

void zvBotAvatar::Init() {
  if (inited) return;
  zvAvatar::Init();
  if (hasControllerManager) {
    LogInfo("START THE BOT HERE ");
    const std::string_view start =
        overrideAvatarControlType.empty() ? kStandingController : std::string_view(overrideAvatarControlType);
    // Follows the base Init, and comes before Activate, so the avatar is already in its starting
    // controller when it goes active.
    controllerManager()->SetActiveController(start);
  }
  Activate();
}

void zvBotAvatar::Activate() {
  // The base runs only on a change of state, so repeated calls do nothing.
  if (isActive) return;
  zvAvatar::Activate();
}

void zvBotAvatar::Deactivate() {
  if (!isActive) return;
  zvAvatar::Deactivate();
}

int zvBotLimiter::Kept(int count, int percent) {
  // One or two spawners stay whatever the percentage, even at 0.
  if (count <= 2) return count;
  const float share = std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
  // Rounds up: 50 percent of 5 is 2.5, so 3 stay. The small subtraction keeps a product that float
  // error leaves just above a whole number from gaining one more, so 50 percent of 10 stays 5.
  return static_cast<int>(std::ceil(share * static_cast<float>(count) - 1e-4f));
}

void zvBotLimiter::Started() {
  if (!limiterParent) limiterParent = Owner();
  percent = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, percent);
  List<Ref<zvAvatarInstanceSpawner>> spawners = limiterParent->GetAllInChildren<zvAvatarInstanceSpawner>();
  // Shuffled so that the cut below falls on random spawners: of 10 with 5 kept, indexes 5 to 9 go,
  // along with the objects that carry them.
  Shuffle(spawners);
  const int kept = Kept(spawners.Count(), percent);
  for (int index = kept; index < spawners.Count(); ++index) Destroy(spawners[index]->Owner());
}

}  // namespace game
