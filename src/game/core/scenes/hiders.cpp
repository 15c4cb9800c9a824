/*
 * Switches objects off or puts them out of sight once, as their component is created or started.
 * Nothing is repeated each frame, so a later change made elsewhere stands.
 */
#include "game/core/scenes/hiders.h"

#include "engine/render/renderer.h"
#include "game/core/lists.h"
#include "game/core/scenes/scene_navigator.h"

namespace game {

ZV_DESCRIBE(zvDectivateOnAwake, "zvUtility") { ZV_FIELDS(removeAwake); }

void zvDectivateOnAwake::Created() { SetAllActive(removeAwake, false); }

ZV_DESCRIBE(zvHiddenInPlay, "") {}
ZV_DESCRIBE(zvDectivateOnIOS, "") {}
ZV_DESCRIBE(zvOnlyOnEditor, "") {}

ZV_DESCRIBE(zvHideMeshOnStart, "") { ZV_FIELDS(r, deactivateOnStart); }

void zvHideMeshOnStart::Started() {
  // An object without a renderer is no error, and deactivateOnStart still applies to it.
  if (!r) r = Get<Renderer>();
  if (r) r->SetEnabled(false);
  if (deactivateOnStart) Owner()->SetActive(false);
}

ZV_DESCRIBE(zvSnowFix, "") {}

void zvSnowFix::Started() {
  constexpr float kSunkHeight = -200;
  // Only this exact name is spared. Elsewhere x and z are kept and the height becomes -200,
  // whatever it was.
  if (zvSceneNavigator::ActiveSceneName() == "Zubrel_VoverizShire_Core") return;
  const Vec3 position = Owner()->Position();
  Owner()->SetPosition({position.x, kSunkHeight, position.z});
}

}  // namespace game
