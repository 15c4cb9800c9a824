#include "engine/render/light.h"

#include "engine/object/describe.h"
#include "engine/render/stage.h"

namespace engine {

ZV_DESCRIBE(Light, "") { ZV_FIELDS(kind, color, intensity, range, spotAngle, shadows, shadowStrength, cullingMask); }

void Light::Enabled() { Stage::Get().lights.Add(this); }

void Light::Disabled() { Stage::Get().lights.Remove(this); }

}  // namespace engine
