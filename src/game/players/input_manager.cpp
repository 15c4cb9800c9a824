/*
 * Starts the input setup at creation or, if told to wait, in a late frame once no scene is
 * loading.
 */
#include "game/players/input_manager.h"

#include "engine/input/input_setup.h"
#include "game/core/scenes/scene_loading.h"

namespace game {

ZV_DESCRIBE(zvInputEntry, "zvInput") { ZV_FIELDS(inputType, source); }

ZV_DESCRIBE(zvInputManager, "zvInput") { ZV_FIELDS(inputResourceEntries, WaitForSceneLoad); }

void zvInputManager::Created() {
  if (!WaitForSceneLoad) Initialize();
}

void zvInputManager::LateFrame() {
  if (!isInited && !zvSceneLoading::IsLoading()) Initialize();
}

void zvInputManager::Init() {
  if (FindInScenes<InputSetup>()) return;
  // The first entry named "standard" decides; if there is none, or its source is empty, nothing is
  // created.
  const auto entry = std::ranges::find(inputResourceEntries, "standard", &zvInputEntry::inputType);
  if (entry != inputResourceEntries.end() && entry->source) Instantiate(entry->source, kZero, kIdentity);
}

}  // namespace game
