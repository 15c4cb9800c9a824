/*
 * Sets the rules of the weapons' snowball, makes a ball for a scene component, and runs a sign
 * that turns saved kills and the record ball into costumes. The sign polls two sources each frame:
 * the saved world's kill count and the manager's record, which balls feed as their size changes.
 * Started has to load the costume flags before Frame runs, or a costume already owned would raise
 * its alert again.
 */
#include "game/weapons/damage/snowball.h"

#include "engine/canvas/text.h"
#include "game/core/singleton.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvSnowBall, "zvDamage") { ZV_FIELDS(broken); }
ZV_DESCRIBE(zvSnowFixing, "zvDamage") {}
ZV_DESCRIBE(zvSnowballManager, "zvDamage") {}
ZV_DESCRIBE(zvSnowBallCreate, "zvDamage") { ZV_FIELDS(rad); }
ZV_DESCRIBE(zvSnowDisplay, "zvDamage") {
  ZV_FIELDS(biggestBall, snowmanCount, snowmantarget, minimumSticky, isDirty, kills, largest, snowman, grinch, catinhat,
            snowmanUnlocked, grinchUnlocked, catinhatUnlocked);
}

// The ball.

zvSnowBall::zvSnowBall() : zvSnowBallOf(zvSnowBallRules{.layerBySize = true, .everyDetailLevel = true}) {}

// The manager.

int64_t zvSnowballManager::GetBiggestBallSize() const { return static_cast<int64_t>(std::floor(largest)); }

// The ball placed in a scene.

void zvSnowBallCreate::Started() { zvSnowballManager::MakeSnowBall(rad, Owner()->Position(), Owner()->Rotation()); }

// The sign.

void zvSnowDisplay::Alert(const std::string& message) {
  const auto data = MakeLayerData<zvUIAlertLayerData>(nullptr);
  data->message = message;
  data->timed = true;
  data->duration = kAlertSeconds;
  if (const auto camera = zvUICameraManager::SystemUICamera()) camera->UpdateUILayer("phonealert", data);
}

// The flag goes up before the costume is checked, so a sign with no such costume set still shows
// its alert, once.
void zvSnowDisplay::Unlock(const Ref<zvWRAPSCostumeEntry>& costume, bool& unlocked, const std::string& message) {
  if (unlocked) return;
  unlocked = true;
  if (costume) zvSavedInformation::UnlockCostumeItemById(costume->assetId);
  Alert(message);
}

void zvSnowDisplay::Started() {
  kills = zvSavedWorld::snowKills();
  if (snowmanCount) snowmanCount->SetText(std::to_string(kills));
  snowmanUnlocked = snowman && zvSavedInformation::IsCostumeItemUnlocked(snowman->assetId);
  grinchUnlocked = grinch && zvSavedInformation::IsCostumeItemUnlocked(grinch->assetId);
  catinhatUnlocked = catinhat && zvSavedInformation::IsCostumeItemUnlocked(catinhat->assetId);
}

void zvSnowDisplay::Frame() {
  if (const int saved = zvSavedWorld::snowKills(); saved != kills) {
    kills = saved;
    isDirty = true;
  }
  if (isDirty) {
    // Both bounds are exclusive: the 50th kill earns the first costume and the 200th the second.
    if (kills > kCatInTheHatAbove) Unlock(catinhat, catinhatUnlocked, "catinthehatmessage");
    if (kills > kGrinchAbove) Unlock(grinch, grinchUnlocked, "grinchmessage");
    if (snowmanCount) snowmanCount->SetText(std::to_string(kills));
    isDirty = false;
  }
  const int64_t biggest = zvSnowballManager::BiggestBall();
  // With the default of 1000 the text is left alone until a ball passes 1000 cm³, about 6.2 cm of
  // radius.
  if (largest < biggest) {
    largest = biggest;
    // The default target of 4.5e8 cm³ is a ball of about 4.75 m radius.
    if (snowmantarget < static_cast<float>(biggest)) Unlock(snowman, snowmanUnlocked, "snowmanmessage");
    if (biggestBall) biggestBall->SetText(zvSnowballManager::BiggestBallString());
  }
}

}  // namespace game
