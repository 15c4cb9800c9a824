#pragma once

#include "engine/input/input_settings.h"
#include "engine/object/component.h"

namespace engine {

/// Lets a scene or a template configure the input. Without one, input works with the default settings.
class InputSetup final : public Component {
  ZV_TYPE(InputSetup, Component);

 public:
  InputSettings settings;

 protected:
  void Enabled() override;
};

}  // namespace engine
