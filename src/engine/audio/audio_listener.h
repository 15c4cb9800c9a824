#pragma once

#include "engine/object/component.h"

namespace engine {

/// A pair of ears. A positional source is heard by the nearest enabled one, and by nobody when there is none.
class AudioListener : public Component {
  ZV_TYPE(AudioListener, Component);
};

}  // namespace engine
