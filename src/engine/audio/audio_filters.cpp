#include "engine/audio/audio_filters.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(AudioFilter, "") {}
ZV_DESCRIBE(AudioLowPassFilter, "") { ZV_FIELDS(cutoff); }
ZV_DESCRIBE(AudioHighPassFilter, "") { ZV_FIELDS(cutoff); }
ZV_DESCRIBE(AudioEchoFilter, "") { ZV_FIELDS(delay, decay, wet); }
ZV_DESCRIBE(AudioChorusFilter, "") { ZV_FIELDS(rate, depth, wet); }
ZV_DESCRIBE(AudioDistortionFilter, "") { ZV_FIELDS(level); }
ZV_DESCRIBE(AudioReverbFilter, "") { ZV_FIELDS(decayTime, wet); }

}  // namespace engine
