/*
 * Decodes a WAV held in memory into 16-bit samples of one or two channels, at its own sample rate.
 * SDL parses the file, and an SDL stream then converts its format.
 */
#include "engine/audio/waveform.h"

#include <SDL_audio.h>

#include <algorithm>
#include <memory>

namespace engine {

std::optional<Waveform> DecodeWav(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 has SDL close the reader itself, also on failure.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1, &format, &data, &size)) return std::nullopt;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

  // More than two channels are mixed down to two.
  Waveform waveform{.channels = std::min<int>(format.channels, 2), .sampleRate = format.freq};
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, waveform.channels, format.freq),
      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), data, size) != 0) return std::nullopt;
  // Pushes out samples that the converter still holds back.
  SDL_AudioStreamFlush(stream.get());

  const int available = SDL_AudioStreamAvailable(stream.get());
  // SDL counts in bytes, two to a sample.
  waveform.samples.resize(available / sizeof(int16_t));
  SDL_AudioStreamGet(stream.get(), waveform.samples.data(), available);
  return waveform;
}

}  // namespace engine
