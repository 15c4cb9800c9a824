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
  zvPhysicsToolBox::GetInstance()->StartAddingForceCommand(overrideForceBody, Length(force) * forceMultiplier, seconds,
                                                           Normalized(force));
}

int zvWRAPSControlOverride::IndexOf(std::string_view style) const {
  return settings.IndexWhere([style](const auto& setting) { return !style.empty() && setting.name == style; });
}

zvWRAPSControlOverrideSetting zvWRAPSControlOverride::SettingFor(std::string_view style) const {
  const int index = IndexOf(ValidateSetting(style));
  return index >= 0 ? settings[index] : zvWRAPSControlOverrideSetting();
}

}  // namespace game
