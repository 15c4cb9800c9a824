/*
 * Picks the clips of a horn by profile name from a table that `init` builds out of the authored
 * list. `GetInstance` runs `init` on the manager it finds, so changes to `profiles` take effect at
 * the next such call; before any `init` the table is empty and a horn has no clips.
 */
#include "game/vehicles/systems/horn_manager.h"

#include "engine/audio/audio_clip.h"

#include "game/core/singleton.h"

namespace game {
namespace {

constexpr std::string_view kManagerName = "zvHornManager_PRE";

}  // namespace

ZV_DESCRIBE(zvHornSoundProfile, "zvVehicle") { ZV_FIELDS(name, primarySound, secondarySound, chanceOverride); }

ZV_DESCRIBE(zvHornManager, "zvVehicle") { ZV_FIELDS(profiles, defaultName); }

Ref<zvHornManager> zvHornManager::GetInstance() {
  // An object of that name holds its manager, so a search of the scenes finds it too.
  const auto instance = FindManager<zvHornManager>({.create = kManagerName});
  if (instance) instance->init();
  return instance;
}

void zvHornManager::init() {
  if (profiles.IsEmpty()) LogWarning("warning no horny profiles");
  _profilesByName.Clear();
  for (const zvHornSoundProfile& profile : profiles) _profilesByName.Set(profile.name, profile);
  // Keeps the fallback usable by pointing it at the first profile when its own name isn't in the
  // table.
  if (!profiles.IsEmpty() && !_profilesByName.Contains(defaultName)) defaultName = profiles[0].name;
}

List<Ref<AudioClip>> zvHornManager::GetHorn(std::string_view profileName) {
  List<Ref<AudioClip>> clips;
  const std::string name(_profilesByName.Contains(std::string(profileName)) ? profileName : defaultName);
  const zvHornSoundProfile* profile = _profilesByName.Find(name);
  if (!profile) return clips;
  // With 50 the draw is 0..49, so one horn in fifty gets the secondary, which sounds along with
  // the primary.
  if (profile->secondarySound && RandomRange(0, profile->chanceOverride) == 0) clips.Add(profile->secondarySound);
  if (profile->primarySound) clips.Add(profile->primarySound);
  return clips;
}

}  // namespace game
