/*
 * Turns characters into copies of letter templates, with small components for moving letters and
 * for wind sound. The other drop methods end in the `dropLetter` that takes a material, which
 * finds the template through `letterIds`, filled on first use. `zvLetterController` keeps only
 * time and height in `Frame`; its object moves when `UpdatePosition` is called.
 * `zvWindSpeedPlayer` turns a speed raised from outside into a volume and lets it die down.
 */
#include "game/ui/text/letter_drop.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace game {

ZV_DESCRIBE(zvLetterDrop, "zvDepreciated") {
  ZV_FIELDS(letters, uvWidth, uvHeight, letterUVWidth, letterUVHeight, letterCols, letterRows, letterPrefabs,
            defaultMaterial, playerMaterials);
  ZV_OPERATIONS(SetUpMesh, closeDraw);
}

ZV_DESCRIBE(zvLetterController, "zvDepreciated") {
  ZV_FIELDS(letterDrop, moveUp, maxSpeed, sequence, moveUpSpeed, DisplayType, LetterDuration);
}

ZV_DESCRIBE(zvWindSpeedPlayer, "zvDepreciated") { ZV_FIELDS(entryspeed, maxVolSpeed, maxVol, minVol, audioSource); }

ZV_DESCRIBE(zvLimbTrailPosition, "zvDepreciated") { ZV_FIELDS(defaultTrail, trail, hasTrail); }

// Runs once, so a later change to `letters` is not picked up. With the default set, "A" maps to 0
// and "9" to 35.
void zvLetterDrop::SetUpLetters() {
  if (isInited) return;
  isInited = true;
  totalLetters = static_cast<int>(letters.size());
  for (int i = 0; i < totalLetters; ++i) letterIds[letters.substr(i, 1)] = i;
}

void zvLetterDrop::setUpLetterTargets() {
  totalLetters = static_cast<int>(letters.size());
  uvSize = {letterUVWidth / uvWidth, letterUVHeight / uvHeight};
  // A column count of zero would divide by zero, so it yields no targets. By default "H", index 7,
  // is in column 1, row 1, with its corner at 170 / 1024 both ways.
  for (int i = 0; i < totalLetters && letterCols > 0; ++i) {
    const auto column = static_cast<float>(i % letterCols);
    const auto row = static_cast<float>(i / letterCols);
    letterTargets[letters.substr(i, 1)] = {letterUVWidth * column / uvWidth, letterUVHeight * row / uvHeight};
  }
}

void zvLetterDrop::SetUpMesh() {
  setUpLetterTargets();
  // From here on `SetUpLetters` leaves `letterIds` as it is.
  isInited = true;
}

void zvLetterDrop::dropLetter(std::string_view letter, const Ref<SceneObject>& transform, float speed, int id) {
  if (transform) dropLetter(defaultMaterial, letter, transform->Position(), speed, id, "");
}

void zvLetterDrop::dropPlayerLetter(int playerNumber, std::string_view letter, const Ref<SceneObject>& transform,
                                    float speed, int id) {
  // Players count from 1, slots from 0.
  const int slot = playerNumber - 1;
  const Ref<Material> material =
      playerMaterials.HasIndex(slot) && playerMaterials[slot] ? playerMaterials[slot] : defaultMaterial;
  if (transform) dropLetter(material, letter, transform->Position(), speed, id, "");
}

Ref<SceneObject> zvLetterDrop::dropLetter(const Ref<Material>& material, std::string_view letter, const Vec3& position,
                                          float /*speed*/, int /*id*/, std::string_view /*type*/) {
  SetUpLetters();
  // Case matters: with the default `letters`, a lower-case letter is not found and takes index 0.
  // The result is null when the chosen template is missing.
  const auto found = letterIds.find(letter);
  int index = found == letterIds.end() ? 0 : found->second;
  if (index >= letterPrefabs.Count()) index = 0;
  if (!letterPrefabs.HasIndex(index) || !letterPrefabs[index]) return nullptr;
  const Ref<SceneObject> dropped = Instantiate(letterPrefabs[index], position, kIdentity);
  if (const auto particles = dropped->Get<ParticleSystem>(); particles && material) {
    particles->SetSharedMaterial(material);
  }
  return dropped;
}

void zvLetterDrop::closeDraw() {
  // Only the first call advances the id, until `resetLoc` is cleared again.
  if (std::exchange(resetLoc, true)) return;
  ++currentDrawId;
}

void zvLetterController::startController(float speed) {
  constexpr float kLeastSpeed = 0.3f;
  constexpr float kSpeedShare = 0.03f;
  constexpr float kMostSpeed = 2;
  DisplayType = "voice";
  // A speed of 10 gives 0.6; the cap of 2 is reached near 57.
  maxSpeed = std::min(kLeastSpeed + kSpeedShare * speed, kMostSpeed);
  startTime = Clock::Now();
  myLoc = Owner()->Position();
  moveUpSpeed = 5;
}

void zvLetterController::Frame() {
  if (isFinished) return;
  // A duration of zero or less counts as already over, which also avoids dividing by it.
  timePassed = LetterDuration > 0 ? std::min((Clock::Now() - startTime) / LetterDuration, 1.0f) : 1;
  myLoc.y += moveUp * moveUpSpeed * Clock::Delta();
}

void zvLetterController::UpdatePosition(const Ref<SceneObject>& cameraTransform) {
  if (!cameraTransform) return;
  const Vec3 right = cameraTransform->Right();
  const float along = static_cast<float>(sequence);
  // Measured from `myLoc`, not from the object, so repeated calls do not add up. "score" letters
  // stand at fixed gaps to the left, while others spread rightward with time: letter 4 at half its
  // duration is 2 units along.
  const Vec3 position = DisplayType == "score" ? myLoc - right * along * maxSpeed : myLoc + right * along * timePassed;
  Owner()->SetPosition(position);
  Owner()->SetRotation(LookRotation(cameraTransform->Position() - position, cameraTransform->Up()));
}

void zvWindSpeedPlayer::Frame() {
  if (!audioSource) return;
  const float a = Clamp01((currentSpeed - entryspeed) / maxVolSpeed);
  // By default a speed of 60 gives a = 0.5 and a volume of 0.15. The negative `minVol` keeps the
  // wind silent up to about 39.
  audioSource->volume = Clamp(minVol + a * (maxVol - minVol), 0.0f, maxVol);
  constexpr float kDecayRate = 20;  // Of the speed, a share a second.
  // A frame of 0.02 seconds takes off 40 percent. The cap keeps a long frame from turning the
  // speed negative.
  currentSpeed -= currentSpeed * std::min(kDecayRate * Clock::Delta(), 1.0f);
}

}  // namespace game
