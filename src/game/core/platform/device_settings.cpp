/*
 * Settles the content tier and the starting resolution at Init, and keeps its object across world
 * loads. The tier is a plain string that the feature checks compare, and the content setters can
 * replace it later. Resolution changes are worked out from the starting size.
 */
#include "game/core/platform/device_settings.h"

#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "game/core/texts.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvDeviceSettings, "zvMobile") {}

void zvDeviceSettings::Init() {
  CollectInfo();
  World::Get().KeepAcrossLoads(Owner());
}

void zvDeviceSettings::CollectInfo() {
  constexpr std::string_view kDescription = "Android A9 chip";
  // The first chip that the description names gives the tier.
  constexpr std::pair<std::string_view, std::string_view> kTierByChip[] = {
      {"A7", "A7"}, {"A8X", "A8"}, {"A8", "A7"}, {"A9", "A9"}, {"A10X", "A11"}, {"A10", "A10"}};

  _startRes = Screen::CurrentResolution();
  for (const auto& [chip, tier] : kTierByChip) {
    if (!Contains(kDescription, chip)) continue;
    _GPU = tier;
    return;
  }
}

bool zvDeviceSettings::CanRenderSea() { return Device() != "A7" && Device() != "A8"; }
bool zvDeviceSettings::AllowCCTV() { return CanRenderSea() && Device() != "A9"; }

bool zvDeviceSettings::allowTerrain() {
  return zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_HIGH_TERRAIN, false);
}

void zvDeviceSettings::ScaleResolution(int numerator, int denominator) {
  const Resolution full = Instance()->_startRes;
  // Multiplying before dividing keeps the integer fraction from becoming 0: 1920 x 1080 at 2/3
  // gives 1280 x 720. Starting from _startRes keeps repeated calls from compounding.
  Screen::SetResolution(full.width * numerator / denominator, full.height * numerator / denominator, true);
}

void zvDeviceSettings::SetAndroidSuperHighQuality() { Quality::SetLevel(1); }
void zvDeviceSettings::SetAndroidHighQuality() { Quality::SetLevel(2); }
void zvDeviceSettings::SetAndroidMediumQuality() { Quality::SetLevel(3); }
void zvDeviceSettings::SetAndroidLowQuality() { Quality::SetLevel(4); }

ZV_DESCRIBE(zvDeactivateShadowsOnLight, "zvMobile") { ZV_FIELDS(ignoreDeactivation); }

void zvDeactivateShadowsOnLight::Created() {
  const auto light = GetInChildren<Light>();
  if (light && !ignoreDeactivation) light->shadows = LightShadows::None;
}

}  // namespace game
