/*
 * Drives one OpenAL source through a band-pass filter and up to four effect sends. Start and Apply
 * both push settings to the source, but filter and sends are reworked only when the effects differ
 * from the last ones. OpenAL copies a filter's values when it is attached, and an effect's when it
 * is put in a slot, so a changed object has to be attached again. The device's context must be
 * current and grant four sends per source.
 */
#include "engine/audio/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

namespace engine {
namespace {

// OpenAL's filters take no cutoff, but the gain at these two frequencies.
constexpr float kHighReference = 5000;
constexpr float kLowReference = 250;

/// The gain of a two-pole filter at `ratio` times past its cutoff.
float RollOff(float ratio) { return 1 / std::hypot(1.0f, ratio * ratio); }

// Each of these sets up an effect and returns how loudly it is mixed in.
float Configure(ALuint effect, const SoundEffects::Echo& echo) {
  // The effect has two taps in a row, which between them reach further than either alone.
  const float delay = Clamp(echo.delay, 0, AL_ECHO_MAX_DELAY);
  // The type comes first, since it decides which parameters the effect accepts. Values out of
  // range would be refused, hence the clamps.
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_ECHO);
  alEffectf(effect, AL_ECHO_DELAY, delay);
  // Takes up what the first tap cannot: with a first limit of 0.207, a delay of 0.5 splits into
  // 0.207 and 0.293.
  alEffectf(effect, AL_ECHO_LRDELAY, Clamp(echo.delay - delay, 0, AL_ECHO_MAX_LRDELAY));
  alEffectf(effect, AL_ECHO_FEEDBACK, Clamp01(echo.decay));
  alEffectf(effect, AL_ECHO_SPREAD, 0);
  return echo.wet;
}

float Configure(ALuint effect, const SoundEffects::Chorus& chorus) {
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_CHORUS);
  alEffectf(effect, AL_CHORUS_RATE, Clamp(chorus.rate, 0, AL_CHORUS_MAX_RATE));
  alEffectf(effect, AL_CHORUS_DEPTH, Clamp01(chorus.depth));
  return chorus.wet;
}

float Configure(ALuint effect, const SoundEffects::Distortion& distortion) {
  constexpr float kGain = 0.3f;
  constexpr float kBandCenter = 1200;
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_DISTORTION);
  alEffectf(effect, AL_DISTORTION_EDGE, Clamp01(distortion.level));
  alEffectf(effect, AL_DISTORTION_GAIN, kGain);
  alEffectf(effect, AL_DISTORTION_EQCENTER, kBandCenter);
  // Mixed in at full, because ApplyEffects balances it by turning down the clean sound.
  return 1;
}

float Configure(ALuint effect, const SoundEffects::Reverb& reverb) {
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alEffectf(effect, AL_REVERB_GAIN, 1);
  alEffectf(effect, AL_REVERB_DECAY_TIME, Clamp(reverb.decayTime, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME));
  return reverb.wet;
}

}  // namespace

Voice::Voice() {
  alGenSources(1, &_source);
  // Positions count from the listener, which is the space that VoiceSettings::direction is given
  // in.
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alGenFilters(1, &_filter);
  // A band-pass has separate gains for highs and lows, so one filter serves both cutoffs.
  alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
}

Voice::~Voice() {
  for (int index = 0; index < kEffectCount; ++index) CloseSend(index);
  alDeleteSources(1, &_source);
  alDeleteFilters(1, &_filter);
}

void Voice::Start(unsigned buffer, float fromSeconds, const VoiceSettings& settings) {
  // A voice lent again may still be ringing out, and OpenAL refuses a new buffer on a playing
  // source.
  Stop();
  alSourcei(_source, AL_BUFFER, buffer);
  Apply(settings);
  // Set after the buffer that it refers to, and before playing, so that the beginning is not
  // heard.
  alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(_source);
}

void Voice::Apply(const VoiceSettings& settings) {
  alSourcef(_source, AL_GAIN, settings.gain);
  alSourcef(_source, AL_PITCH, settings.pitch);
  alSourcei(_source, AL_LOOPING, settings.loop);
  // OpenAL is right-handed: ahead is -z.
  alSource3f(_source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
  if (settings.effects != _effects) ApplyEffects(settings.effects);
}

void Voice::Stop() { alSourceStop(_source); }

// The source plays on to the end of its buffer and stops there by itself.
void Voice::StopLooping() { alSourcei(_source, AL_LOOPING, AL_FALSE); }

void Voice::ApplyEffects(const SoundEffects& effects) {
  _effects = effects;
  ApplyFilter(effects);
  // The sends take their copy of the filter here, while its overall gain is still 1. Lowering that
  // gain earlier would quieten the effects too.
  ApplySend(0, effects.echo);
  ApplySend(1, effects.chorus);
  ApplySend(2, effects.distortion);
  ApplySend(3, effects.reverb);

  // Distortion takes the place of the clean sound, where the other effects add to it.
  if (effects.distortion) alFilterf(_filter, AL_BANDPASS_GAIN, 1 - Clamp01(effects.distortion->level));
  // Attached last, with the lowered gain: a distortion level of 0.3 leaves 0.7 of the clean sound.
  alSourcei(_source, AL_DIRECT_FILTER, _filter);
}

void Voice::ApplyFilter(const SoundEffects& effects) {
  const auto &lowPass = effects.lowPassCutoff, &highPass = effects.highPassCutoff;
  alFilterf(_filter, AL_BANDPASS_GAIN, 1);
  // A cutoff of 1000 puts 5000 at ratio 5, a gain of about 0.04; without a cutoff the highs pass
  // whole.
  alFilterf(_filter, AL_BANDPASS_GAINHF, lowPass ? RollOff(kHighReference / *lowPass) : 1);
  alFilterf(_filter, AL_BANDPASS_GAINLF, highPass ? RollOff(*highPass / kLowReference) : 1);
}

template <class Effect>
void Voice::ApplySend(int index, const std::optional<Effect>& effect) {
  if (!effect) return CloseSend(index);
  Send& send = _sends[index];
  // Made once and then reused while the effect stays on, whatever its values.
  if (!send.effect) alGenEffects(1, &send.effect);
  if (!send.slot) alGenAuxiliaryEffectSlots(1, &send.slot);
  alAuxiliaryEffectSlotf(send.slot, AL_EFFECTSLOT_GAIN, Clamp01(Configure(send.effect, *effect)));
  alAuxiliaryEffectSloti(send.slot, AL_EFFECTSLOT_EFFECT, send.effect);
  alSource3i(_source, AL_AUXILIARY_SEND_FILTER, send.slot, index, _filter);
}

void Voice::CloseSend(int index) {
  Send& send = _sends[index];
  if (!send.effect) return;
  // Detached first, because OpenAL will not delete a slot that a source still feeds.
  alSource3i(_source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, index, AL_FILTER_NULL);
  alDeleteAuxiliaryEffectSlots(1, &send.slot);
  alDeleteEffects(1, &send.effect);
  send = {};
}

}  // namespace engine
