/*
 * Looks up what a worn item's style acts on, and pushes the override body. Lookups build the name
 * table on first use; forces go straight to overrideForceBody and do not depend on a style.
 */
#include "game/wraps/worn/wraps_control_override.h"

#include "game/mechanics/physics/physics_tool_box.h"

namespace game {

ZV_DESCRIBE(zvWRAPSControlOverrideSetting, "zvWRAPS") {
  ZV_FIELDS(name, bodyOverride, transformOverride, fixingOverrides);
}
ZV_DESCRIBE(zvWRAPSControlOverride, "zvWRAPS") { ZV_FIELDS(settings, overrideForceBody, forceMultiplier); }

void zvWRAPSControlOverride::ApplyForce(const Vec3& force, ForceMode mode) {
  if (overrideForceBody) overrideForceBody->AddForce(force * forceMultiplier, mode);
}

void zvWRAPSControlOverride::StartAddingForce(const Vec3& force, float seconds, bool useTime, ForceMode mode) {
  if (!overrideForceBody) return LogInfo("  OVERRIDE BODY NOT FOUND");
  if (!useTime) return ApplyForce(force, mode);
  LogInfo(" APPLY FORCE {}", overrideForceBody->Label());
  // Strength and direction travel apart: with a multiplier of 5, force (0, 3, 4) becomes strength
  // 25 along (0, 0.6, 0.8).
  zvPhysicsToolBox::GetInstance()->StartAddingForceCommand(overrideForceBody, Length(force) * forceMultiplier, seconds,
                                                           Normalized(force));
}

void zvWRAPSControlOverride::Init() {
  if (std::exchange(inited, true)) return;
  for (const zvWRAPSControlOverrideSetting& setting : settings) {
    // A setting without a name is left out, and changes made to settings after this one pass are
    // not picked up.
    if (!setting.name.empty()) settingsByName.TryAdd(setting.name, setting);
  }
}

std::string zvWRAPSControlOverride::ValidateSetting(std::string_view style) {
  Init();
  return std::string(!style.empty() && settingsByName.Contains(std::string(style)) ? style : "default");
}

zvWRAPSControlOverrideSetting zvWRAPSControlOverride::SettingFor(std::string_view style) {
  return settingsByName.Get(ValidateSetting(style));
}

}  // namespace game
