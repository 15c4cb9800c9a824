/*
 * Does small one-off jobs as a scene starts: it switches saving on, hides objects, destroys one
 * after a delay, and picks a newspaper by a counter kept in the preferences.
 */
#include "game/legacy/start_behaviours.h"

#include "engine/storage/preferences.h"
#include "game/core/lists.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvTempStartSteam, "zvDepreciated") {}

Routine zvTempStartSteam::ActivateSaveData() {
  co_await EndOfFrame();
  zvSaveDataManager::GetInstance()->ActivateSaveData();
}

ZV_DESCRIBE(zvDeactivateOnStart, "zvDepreciated") {}
ZV_DESCRIBE(zvObjectOnlyInEditor, "zvDepreciated") {}
ZV_DESCRIBE(zvAutoRemoveWithSteam, "zvDepreciated") {}

ZV_DESCRIBE(zvAutoRemove, "zvDepreciated") { ZV_FIELDS(delayTime); }

void zvAutoRemove::Frame() {
  if (Clock::Now() - _startTime > delayTime) Destroy(Owner());
}

ZV_DESCRIBE(zvNewPaperRenderer, "zvDepreciated") { ZV_FIELDS(renderers); }

void zvNewPaperRenderer::Created() {
  constexpr std::string_view kNextKey = "nextNewspaper";
  if (renderers.IsEmpty()) return;

  const int stored = Preferences::Get().GetInt(kNextKey);
  // An index past the end falls back to 0: with three papers the third load stores 3, so the
  // fourth shows the first again and stores 1.
  const int shown = renderers.HasIndex(stored) ? stored : 0;
  SetAllActive(renderers, false);
  if (renderers[shown]) renderers[shown]->SetActive(true);
  Preferences::Get().SetInt(kNextKey, shown + 1);
}

}  // namespace game
