/*
 * Plays one-shot sounds and drives the music channels. Static calls only queue a request, with
 * distance from the cameras already worked into its volume; the frame pass then plays the loudest
 * few. Each clip has a pool of audio sources, filled on demand from a named template and reused in
 * turn. Music channels get their players in Init and have their volumes updated each frame unless
 * that is frozen.
 */
#include "game/environment/sound/music_channel_manager.h"

#include "engine/audio/audio_source.h"
#include "game/environment/viewpoints.h"

namespace game {

ZV_DESCRIBE(zvAudioTemplate, "zvSound") { ZV_FIELDS(name, source); }

ZV_DESCRIBE(zvMusicChannelManager, "zvSound") {
  ZV_FIELDS(audiotemplates, musicChannels, defaultSoundCurve, defaultRange);
  ZV_OPERATIONS(CycleMusic, FreezeVolumeForExit, UnFreezeVolumes);
}

Ref<AudioSource> zvClipPool::Next(const Ref<AudioSource>& pattern) {
  // Hands out the slots in a circle: with a maxAudio of 3 the indices run 0, 1, 2, 0. Nothing
  // checks whether the reused source is still playing.
  const int index = std::exchange(currentAudio, (currentAudio + 1) % maxAudio);
  if (!pool.HasIndex(index)) pool.Resize(index + 1);
  if (!pool[index]) {
    // The pattern matters only when a slot is first filled; later calls get the same source
    // whatever template they ask for. Without a pattern a bare source is made.
    pool[index] = pattern ? Instantiate(pattern, pattern->Owner()->Position(), kIdentity, pattern->Owner()->Parent())
                          : SceneObject::Create("oneshotaudio")->Add<AudioSource>();
    pool[index]->clip = aClip;
  }
  return pool[index];
}

void zvMusicChannelManager::SoundPlayOneTime(const Ref<AudioClip>& clip, std::string_view templateName) {
  constexpr float kVolume = 0.9f;
  // No distance is applied, so this competes with the positioned sounds at a flat 0.9.
  if (clip && IsFound()) Instance()->_oneTimeRequests.Add({kVolume, std::string(templateName), clip});
}

void zvMusicChannelManager::SoundPlayOneTimeSpace(const Vec3& position, const Ref<AudioClip>& clip, float volume,
                                                  float pitch, std::string_view templateName) {
  if (const auto manager = Instance()) {
    SoundPlayOneTimeSpace(position, clip, volume, pitch, manager->defaultRange, manager->defaultSoundCurve,
                          templateName);
  }
}

void zvMusicChannelManager::SoundPlayOneTimeSpace(const Vec3& position, const Ref<AudioClip>& clip, float volume,
                                                  float pitch, float range) {
  if (IsFound()) SoundPlayOneTimeSpace(position, clip, volume, pitch, range, Instance()->defaultSoundCurve);
}

void zvMusicChannelManager::SoundPlayOneTimeSpace(const Vec3& position, const Ref<AudioClip>& clip, float volume,
                                                  float pitch, float range, const Curve& curve,
                                                  std::string_view templateName) {
  if (!clip) return;
  const float heard = SoundCalculateSpaceVolume(position, range, curve);
  // A level above 0 also proves that the manager exists, since the calculation returns 0 without
  // one, so Instance() needs no check of its own.
  if (heard > 0) Instance()->_oneTimeRequests.Add({heard * volume, std::string(templateName), clip, pitch});
}

float zvMusicChannelManager::SoundCalculateSpaceVolume(const Vec3& position) {
  return IsFound() ? SoundCalculateSpaceVolume(position, Instance()->defaultRange) : 0;
}

float zvMusicChannelManager::SoundCalculateSpaceVolume(const Vec3& position, float range) {
  return IsFound() ? SoundCalculateSpaceVolume(position, range, Instance()->defaultSoundCurve) : 0;
}

float zvMusicChannelManager::SoundCalculateSpaceVolume(const Vec3& position, float range, const Curve& curve) {
  if (!IsFound()) return 0;
  float nearest = kInfinity;
  for (const Ref<SceneObject>& camera : ActiveCameraTransforms())
    nearest = std::min(nearest, Distance(camera->Position(), position));
  // Without cameras the nearest distance stays infinite and the result is 0. Past this line the
  // range is above 0, because a distance is never negative, so the division below cannot be by
  // zero.
  if (nearest >= range) return 0;
  // The curve is read at the share of the range covered: a camera 5 away with a range of 20 reads
  // it at 0.25. A curve without keys means full volume anywhere within range.
  return curve.keys.empty() ? 1 : curve.Evaluate(nearest / range);
}

int zvMusicChannelManager::GetChannelByName(std::string_view name) const {
  // Searches from the back, so the last of several channels with the same name wins. Without a
  // match the result is -1, which AddMusicSource and CycleMusic ignore.
  int index = musicChannels.Count() - 1;
  while (index >= 0 && musicChannels[index].channelName != name) --index;
  return index;
}

void zvMusicChannelManager::AddMusicSource(const Ref<zvMusicSource>& source, int channel) {
  if (musicChannels.HasIndex(channel)) musicChannels[channel].AddSource(source);
}

void zvMusicChannelManager::CycleMusic(int channel) {
  if (musicChannels.HasIndex(channel)) musicChannels[channel].CycleChannel();
}

void zvMusicChannelManager::Init() {
  for (const zvAudioTemplate& each : audiotemplates) _audioTemplatesByName.TryAdd(each.name, each.source);
  initializeChannels();
}

void zvMusicChannelManager::initializeChannels() {
  SetAmbientVolume(1.0f);
  SetMusicVolume(1.0f);
  for (zvMusicChannel& channel : musicChannels) {
    // The player must exist before StartAudio is called on the channel.
    channel.MakePlayer(Owner());
    if (!channel.frogTriggerStart) channel.StartAudio(0, 1);
  }
}

void zvMusicChannelManager::Frame() {
  // Comes before the check below, so one-shot sounds go on while the music volumes are frozen.
  ProcessOneTimeRequests();
  if (!updateVolumes) return;
  for (zvMusicChannel& channel : musicChannels) {
    channel.masterVolume = 1;
    channel.UpdateVolume();
  }
}

void zvMusicChannelManager::ProcessOneTimeRequests() {
  constexpr int kMostInOneFrame = 5;
  // Takes the whole queue and leaves an empty one, so no request is carried over to the next
  // frame.
  List<zvSoundOneTimeRequest> requests = std::exchange(_oneTimeRequests, {});
  requests.Sort([](const auto& a, const auto& b) { return a.volume > b.volume; });
  // After the sort this keeps the loudest: of eight requests the three quietest are dropped for
  // good. The minimum keeps a shorter list from being padded with empty requests.
  requests.Resize(std::min(requests.Count(), kMostInOneFrame));
  for (const zvSoundOneTimeRequest& request : requests) PlaySoundRequest(request);
}

void zvMusicChannelManager::PlaySoundRequest(const zvSoundOneTimeRequest& request) {
  if (!request.clip) return;
  const Ref<AudioSource> source = GetAudioSource(request.clip, request.templateName);
  // The request carries no position, as distance has already scaled its volume, so the source
  // simply sits on the manager.
  source->Owner()->SetParent(Owner());
  source->Owner()->SetLocalPosition(kZero);
  source->volume = request.volume;
  source->pitch = request.pitch;
  source->Play();
}

Ref<AudioSource> zvMusicChannelManager::GetAudioSource(const Ref<AudioClip>& clip, std::string_view templateName) {
  // Pools are keyed by clip name, so a clip played again finds the sources made for it earlier.
  _clipPools.TryAdd(clip->Name(), {.aClip = clip});
  return _clipPools.At(clip->Name()).Next(GetTemplate(templateName));
}

Ref<AudioSource> zvMusicChannelManager::GetTemplate(std::string_view name) const {
  // Tries the name asked for, then the default. If both are lacking the error is logged and null
  // returned, which makes the pool create a bare source.
  for (const std::string_view candidate : {name, kDefaultTemplate}) {
    if (const Ref<AudioSource>* source = _audioTemplatesByName.Find(candidate)) return *source;
  }
  if (name == kDefaultTemplate) {
    LogError("DEFAULT SOUND FX TEMPLATE NOT FOUND ..:{}", name);
  } else {
    LogError("DEFAULT SOUND FX TEMPLATE NOT FOUND IN MUSIC CHANNEL MANAGER M'FUdGA");
  }
  return nullptr;
}

}  // namespace game
