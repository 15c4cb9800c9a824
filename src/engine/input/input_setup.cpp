/*
 * Copies the component's settings into the input when it is enabled, then raises OnSetup, so that
 * listeners find the new values.
 */
#include "engine/input/input_setup.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(InputSettings, "") {
  ZV_FIELDS_IN(kShares, stickDeadZone, triggerDeadZone);
  ZV_FIELDS(fullTravel, mouseFullSpeed);
}

ZV_DESCRIBE(InputSetup, "") { ZV_FIELDS(settings); }

void InputSetup::Enabled() {
  Input::Get().settings = settings;
  Input::Get().OnSetup();
}

}  // namespace engine
