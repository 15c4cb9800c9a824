/*
 * Draws a name in capitals and scales the parent down when the text is too wide. A name equal to
 * the last one is not drawn again.
 */
#include "game/core/platform/display_steam_username.h"

#include "game/core/texts.h"
#include "game/ui/text/text_display_sprites.h"

namespace game {

ZV_DESCRIBE(zvDisplaySteamUsername, "zvSteamV2") { ZV_FIELDS(textDisplay); }

void zvDisplaySteamUsername::Started() {
  if (!textDisplay) textDisplay = Get<TextDisplaySprites>();
  DisplayName("noob");
}

void zvDisplaySteamUsername::DisplayName(std::string_view name) {
  constexpr float kMostWidth = 105;
  const std::string username = ToUpper(name);
  if (std::exchange(_lastUsername, username) == username) return;

  textDisplay->DrawText(username);
  const float width = textDisplay->totalPhraseWidth;
  const Ref<SceneObject> parent = Owner()->Parent();
  // A phrase 210 wide gives a scale of 0.5. Narrower ones leave the parent's scale alone.
  if (parent && width > kMostWidth) parent->SetLocalScale(kOne * (kMostWidth / width));
}

}  // namespace game
