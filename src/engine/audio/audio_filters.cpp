/*
 * Describes the filter components by pairing their fields with named range constants. The filters
 * share one path: each one's AddTo, in the header, writes these fields into the effects of a
 * sound.
 */
#include "engine/audio/audio_filters.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(AudioFilter, "") {}
ZV_DESCRIBE(AudioLowPassFilter, "") { ZV_FIELDS_IN(kFrequencies, cutoff); }
ZV_DESCRIBE(AudioHighPassFilter, "") { ZV_FIELDS_IN(kFrequencies, cutoff); }
ZV_DESCRIBE(AudioEchoFilter, "") {
  ZV_FIELDS_IN(kDurations, delay);
  ZV_FIELDS_IN(kShares, decay, wet);
}
ZV_DESCRIBE(AudioChorusFilter, "") {
  ZV_FIELDS_IN(kRates, rate);
  ZV_FIELDS_IN(kShares, depth, wet);
}
ZV_DESCRIBE(AudioDistortionFilter, "") { ZV_FIELDS_IN(kShares, level); }
ZV_DESCRIBE(AudioReverbFilter, "") {
  ZV_FIELDS_IN(kDurations, decayTime);
  ZV_FIELDS_IN(kShares, wet);
}

}  // namespace engine
