#pragma once

#include "engine/content/bitmap.h"

namespace engine {

/// A tile for the shaders. Red is the thickness of clouds and green a plain noise; blue and alpha are the slope of
/// ripples, with level at one half.
Bitmap MakeNoiseTile();

}  // namespace engine
