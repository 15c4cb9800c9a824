/*
 * Loads WAV files as AudioClip assets and reports those that cannot be read or decoded.
 */
#include "engine/audio/audio_clip.h"

#include "engine/object/describe.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

std::unique_ptr<Asset> LoadWav(const std::filesystem::path& file, Reader& reader) {
  const FileContents contents = ReadFile(file);
  std::optional<Waveform> waveform = DecodeWav(contents.bytes);
  if (!waveform) {
    // A failed read also ends up here, and contents then tells which of the two went wrong.
    reader.Problem(contents ? "not a WAV file that can be played" : contents.error.message());
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->SetWaveform(std::move(*waveform));
  return clip;
}

}  // namespace

ZV_DESCRIBE(AudioClip, "") { describe.LoadedFrom("sounds", ".wav", LoadWav); }

}  // namespace engine
