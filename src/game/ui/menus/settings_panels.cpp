/*
 * Builds the settings pages and carries each change to the save system, the quality manager or the
 * audio mixer. A row's save id is also the key of its setting: set-up reads the stored value under
 * that key into the row, and the change handlers use the key to decide where a new value goes.
 * Volumes are both stored and played at once. The panels share the volume table and the helpers
 * around it, so a volume sounds the same whichever page sets it. Resolution waits for an apply
 * button, while the mobile quality buttons write a whole bundle of settings.
 */
#include "game/ui/menus/settings_panels.h"

#include "engine/audio/audio_mixer.h"
#include "game/core/platform/quality_manager.h"
#include "game/save/save_system.h"
#include "game/ui/menus/ui_panel_layer.h"

namespace game {
namespace {

using Key = zvSaveSystem::Key;

// Used both for the sliders and for InitSoundVolumes, so that with nothing stored the position
// shown and the loudness heard agree.
constexpr int kDefaultVolume = 80;
constexpr int kDefaultHalf = 50;  ///< Population density and look sensitivity.
// What GetTier answers for an id that no button entry has.
constexpr int kDefaultTier = 3;

// Ties the key of a stored volume to the mixer parameter it drives.
struct Volume {
  Key key;
  std::string_view parameter;
};
// Being in this table is what makes a key a volume: the slider handlers test it with VolumeOf. A
// new volume needs a row here as well as its sliders.
constexpr Volume kVolumes[] = {{zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, "MusicVol"},
                               {zvSaveSystem::AUDIOSETTINGS_SFX_VOLUME, "SFXVol"},
                               {zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, "AmbientVol"}};

const Volume* VolumeOf(std::string_view key) {
  // The result points into the constant table, so it stays valid for the whole run; null means the
  // key is not a volume.
  const auto place = std::ranges::find(kVolumes, key, &Volume::key);
  return place == std::end(kVolumes) ? nullptr : place;
}

// A mixer already set on the panel wins, and the shared one is loaded only in its absence.
Ref<AudioMixer> MixerOrShared(const Ref<AudioMixer>& mixer) { return mixer ? mixer : Load<AudioMixer>("mixer"); }

void SetMixerVolume(const Ref<AudioMixer>& mixer, std::string_view key, int value) {
  const Volume* volume = VolumeOf(key);
  // Without a mixer, or for a key that is not a volume, nothing happens.
  if (volume && mixer) mixer->SetVolume(volume->parameter, VolumeToDecibels(value));
}

/// Stores a volume and plays at it.
void StoreVolume(const Ref<AudioMixer>& mixer, std::string_view key, int value) {
  // The slider's value is stored as it came; only the conversion to decibels limits it. It is
  // stored even without a mixer, so InitSoundVolumes can apply it later.
  zvSaveSystem::SetSettingInteger(key, value);
  SetMixerVolume(mixer, key, value);
}

/// What each quality tier of the mobile panel writes, besides the water and the lights.
struct Tier {
  int populationDensity;
  bool allowTerrain;
  bool usePocketMode;
};
// Row 0 is tier 1. Tier 2, for example, reads row 1: density 40, high terrain allowed, pocket mode
// on. A new tier needs a row here and an id in UpdateQuality.
constexpr Tier kTiers[] = {{30, false, false}, {40, true, true}, {30, false, true}, {10, false, true}};

// SetQualityTier and the master panel's toggles both treat these as alternatives, so a new kind of
// water has to be added in both places.
constexpr Key kWaterKinds[] = {zvSaveSystem::GAMESETTINGS_ALLOW_WATER, zvSaveSystem::GAMESETTINGS_ALLOW_WATER_SIMPLE,
                               zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT};

}  // namespace

float VolumeToDecibels(int volume) {
  constexpr float kDecibelsPerStep = 0.8f;
  // The scale is linear in decibels and starts at the mixer's silence: 0 gives kSilence, 50 gives
  // 40 dB above it, 80 gives 64 dB and 100 gives 80 dB. Values outside the range count as its
  // nearest end, so 150 sounds like 100.
  return static_cast<float>(Clamp(volume, 0, 100)) * kDecibelsPerStep + AudioMixer::kSilence;
}

void InitSoundVolumes(const Ref<AudioMixer>& mixer) {
  const Ref<AudioMixer> target = MixerOrShared(mixer);
  for (const Volume& volume : kVolumes) {
    // Reads only: a volume that was never stored plays at the default without being written.
    SetMixerVolume(target, volume.key, zvSaveSystem::GetSettingInteger(volume.key, kDefaultVolume));
  }
}

ZV_DESCRIBE(zvUISettingsPanel, "zvCamera.ui") {
  ZV_FIELDS(hSelection, qSelection, hToggle, hTitle, sTitle, hButton, hSlider, qualityDisplays, _resolution, _quality,
            displayApplyAndContinue);
  ZV_OPERATIONS(ApplySettings, ApplyAndContinue, GenerateResolutionDisplays, GenerateVsyncDisplays);
}

void zvUISettingsPanel::Initialize() {
  Base::Initialize();
  DisplaySettings();
}

void zvUISettingsPanel::DisplaySettings() {
  selectorsById = {};
  // The same switch picks the larger set of rows: with it the page gets a second button that leads
  // on to the next page.
  DressTitle(displayApplyAndContinue ? hTitle : sTitle, "DISPLAY SETTINGS");

  const auto quality = DressSelector(qSelection, "QUALITY", qualityDisplays, "quality");
  selectorsById.Set("quality", quality);
  AddSelectableElement(quality);
  // Shows the quality in force now, not a saved choice.
  if (quality) quality->SetSelectedIndexByDataString(zvQualityManager::GetQualityName());

  _apply = DressButton(hButton, displayApplyAndContinue ? "APPLY" : "APPLY QUALITY SETTINGS", "apply");
  AddSelectableElement(_apply);
  if (_apply) _apply->OnPress.Add(this, &Self::ApplySettings);

  if (displayApplyAndContinue) {
    _applyAndContinue = DressButton(hButton, "APPLY AND CONTINUE", "applyAndContinue");
    AddSelectableElement(_applyAndContinue);
    if (_applyAndContinue) _applyAndContinue->OnPress.Add(this, &Self::ApplyAndContinue);
  }
  // The fourth row is the first volume of the game settings; the display panel alone starts without focus.
  selectedElement = 3;
}

void zvUISettingsPanel::OnChangeSelectorValue(const Ref<zvUISelectableElement>& element) {
  const auto selection = element.As<zvUIHorizontalSelection>();
  if (selection) {
    const zvSelectionDataInfo info = selection->GetSelectedInfo();
    // A new quality takes effect as soon as it is selected; the apply button sets it again
    // together with the resolution.
    if (selection->save_id() == "quality") zvQualityManager::SetQualityByName(info.dataString);
    // Here the number counts, not the text: data is the count that GenerateVsyncDisplays put into
    // the row.
    if (selection->save_id() == "vsync") zvQualityManager::SetVSync(info.data);
  }
  Base::OnChangeSelectorValue(element);
}

void zvUISettingsPanel::ApplySettings(const std::string& /*saveId*/) {
  // A selector assigned to the panel comes before the one DisplaySettings made.
  const Ref<zvUIHorizontalSelection> quality = _quality ? _quality : selectorsById.Get("quality");
  const std::string qualityName = quality ? quality->GetSelectedInfo().dataString : "";
  const std::string resolutionName = _resolution ? _resolution->GetDisplayName() : "";
  LogInfo("Attempting to apply ::{} {}", qualityName, resolutionName);
  // An empty name means there is no selector or no choice, and the present quality or resolution
  // then stays.
  if (!qualityName.empty()) zvQualityManager::SetQualityByName(qualityName);
  if (!resolutionName.empty()) zvQualityManager::SetResolutionByName(resolutionName);
}

void zvUISettingsPanel::ApplyAndContinue(const std::string& saveId) {
  HidePanel();
  ApplySettings(saveId);
  // The settings are already applied by now, so a panel without a layer still applies them and
  // only the change of page is left out.
  if (panelLayer) panelLayer->SetSelectedPanelByName("disclaimer");
}

void zvUISettingsPanel::UpdateVSync(bool state, const Ref<zvUISelectableElement>& /*element*/) {
  zvQualityManager::SetVSync(state ? 1 : 0);
}

void zvUISettingsPanel::GenerateResolutionDisplays() {
  resolutionDisplays.Clear();
  const List<std::string> names = zvQualityManager::GetResolutionNames();
  for (int place = 0; place < names.Count(); ++place) {
    // Label and dataString both carry the name, because ApplySettings sets the resolution by the
    // name on display. The data is only the place in the list.
    resolutionDisplays.Add({.label = names[place], .dataInfo = {.dataString = names[place], .data = place}});
  }
}

void zvUISettingsPanel::GenerateVsyncDisplays() {
  vsyncDisplays.Clear();
  // Gives the rows 0, 1 and 2, with the same number as label, text and data; 0 turns the
  // synchronisation off.
  for (int refreshes = 0; refreshes <= 2; ++refreshes) {
    const std::string text = std::to_string(refreshes);
    vsyncDisplays.Add({.label = text, .dataInfo = {.dataString = text, .data = refreshes}});
  }
}

ZV_DESCRIBE(zvUIVersusModeLevelSelectPanel, "zvCamera.ui") {}

ZV_DESCRIBE(zvUIGameSettingsPanel, "zvCamera.ui") { ZV_FIELDS(mixer); }

void zvUIGameSettingsPanel::DisplaySettings() {
  // The display rows come first, so the audio, game and control rows stand below them and follow
  // them in the order of selection.
  Base::DisplaySettings();
  // Found before any slider is made, since StoreVolume needs it as soon as a slider reports a
  // value.
  mixer = MixerOrShared(mixer);
  const auto slider = [this](Key key, std::string_view label, int defaultValue) {
    // The key becomes the row's save id, which is how OnChangeSliderValue knows what was moved.
    const auto row = DressSlider(hSlider, label, key);
    AddSelectableElement(row);
    if (row) row->SetSliderValue(zvSaveSystem::GetSettingInteger(key, defaultValue));
  };
  DressTitle(hTitle, "AUDIO SETTINGS");
  slider(zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, "MUSIC VOLUME", kDefaultVolume);
  slider(zvSaveSystem::AUDIOSETTINGS_SFX_VOLUME, "SFX VOLUME", kDefaultVolume);
  slider(zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, "AMBIENT VOLUME", kDefaultVolume);
  DressTitle(hTitle, "GAME SETTINGS");
  slider(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, "POPULATION DESITY", kDefaultHalf);
  DressTitle(hTitle, "CONTROL SETTINGS");
  slider(zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY, "LOOK/MOUSE SENSITIVITY", kDefaultHalf);

  const auto invert = DressToggle(hToggle, "INVERT Y AXIS", zvSaveSystem::CONTROLSETTINGS_INVERT_Y);
  AddSelectableElement(invert);
  if (invert) {
    invert->OnUpdateSelection.Add(this, &Self::UpdateInvert);
    // With nothing stored the toggle starts switched on.
    invert->SetToggleState(zvSaveSystem::GetSettingBool(zvSaveSystem::CONTROLSETTINGS_INVERT_Y, true));
  }
  // Brings the mixer into line with the stored volumes, whether or not setting the sliders
  // reported a change.
  InitSoundVolumes(mixer);
}

void zvUIGameSettingsPanel::OnChangeSliderValue(int value, const Ref<zvUISelectableElement>& element) {
  const std::string& key = element->save_id();
  // Volumes leave here because they also have to reach the mixer; the two keys below are only
  // stored. The element must not be null.
  if (VolumeOf(key)) return StoreVolume(mixer, key, value);
  if (key == zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY) UpdateMouseSensitivity(value);
  if (key == zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY) UpdatePopulationDensity(value);
}

void zvUIGameSettingsPanel::UpdateInvert(bool state, const Ref<zvUISelectableElement>& /*element*/) {
  zvSaveSystem::SetSettingBool(zvSaveSystem::CONTROLSETTINGS_INVERT_Y, state);
}

void zvUIGameSettingsPanel::UpdateInsides(bool state, const Ref<zvUISelectableElement>& /*element*/) {
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_SHOW_INSIDES, state);
}

void zvUIGameSettingsPanel::UpdateMusicVolume(int value) {
  StoreVolume(mixer, zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, value);
}

void zvUIGameSettingsPanel::UpdateSFXVolume(int value) {
  StoreVolume(mixer, zvSaveSystem::AUDIOSETTINGS_SFX_VOLUME, value);
}

void zvUIGameSettingsPanel::UpdateAmbientVolume(int value) {
  StoreVolume(mixer, zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, value);
}

void zvUIGameSettingsPanel::UpdateMouseSensitivity(int value) {
  zvSaveSystem::SetSettingInteger(zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY, value);
}

void zvUIGameSettingsPanel::UpdatePopulationDensity(int value) {
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, value);
}

ZV_DESCRIBE(zvQualityButtonEntry, "zvCamera.ui") { ZV_FIELDS(qTitle, qDescription, id, qSprite, tier); }

ZV_DESCRIBE(zvUIGameSettingsMobilePanel, "zvCamera.ui") {
  ZV_FIELDS(hTitle, hSlider, qButton, q1Sprite, q2Sprite, q3Sprite, q4Sprite, q1Title, q2Title, q3Title, q4Title,
            q1Description, q2Description, q3Description, q4Description, content2, titleTop, titleBottom,
            qualityButtonEntries, currentTier, mixer);
  ZV_OPERATIONS(UpdateQuality);
}

void zvUIGameSettingsMobilePanel::Initialize() {
  Base::Initialize();
  DisplaySettings();
}

void zvUIGameSettingsMobilePanel::DisplaySettings() {
  mixer = MixerOrShared(mixer);
  // The field's present value is the default, so a tier set on the panel holds until one has been
  // stored.
  currentTier = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, currentTier);
  DressTitle(hTitle, "QUALITY SETTINGS", titleTop);

  qualityButtonsById = {};
  for (const zvQualityButtonEntry& entry : qualityButtonEntries) {
    // The entry's id becomes the save id that a press hands to UpdateQuality, so only q1 to q4
    // change the tier.
    const auto button = DressButton(qButton, entry.qTitle, entry.id);
    if (!button) continue;
    button->SetSprite(entry.qSprite);
    button->SetDescription(entry.qDescription);
    AddSelectableElement(button);
    button->OnPress.Add(this, &Self::UpdateQuality);
    // With a repeated id both buttons are shown, but only the first is kept here and lit by
    // UpdateButtonDisplay.
    if (!qualityButtonsById.Contains(entry.id)) qualityButtonsById.Set(entry.id, button);
  }

  DressTitle(hTitle, "AUDIO SETTINGS", titleBottom);
  for (const auto& [key, label] : {std::pair{zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, "MUSIC VOLUME"},
                                   {zvSaveSystem::AUDIOSETTINGS_SFX_VOLUME, "SFX VOLUME"},
                                   {zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, "AMBIENT VOLUME"}}) {
    const auto row = DressSlider(hSlider, label, key, content2);
    AddSelectableElement(row);
    if (row) row->SetSliderValue(zvSaveSystem::GetSettingInteger(key, kDefaultVolume));
  }
  InitSoundVolumes(mixer);
  // Runs last, when the buttons exist and currentTier has been read.
  UpdateButtonDisplay();
}

void zvUIGameSettingsMobilePanel::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  // Repeated after each input step, so whatever the base handling did to the buttons' selected
  // state gives way to the stored choice.
  UpdateButtonDisplay();
}

void zvUIGameSettingsMobilePanel::UpdateButtonDisplay() {
  for (const auto& [id, button] : qualityButtonsById) {
    // A button is lit for its tier, not for its focus. Entries that share a tier are lit together.
    if (button) button->ForceSelectedState(GetTier(id) == currentTier);
  }
}

int zvUIGameSettingsMobilePanel::GetTier(std::string_view id) const {
  int tier = kDefaultTier;
  for (const zvQualityButtonEntry& entry : qualityButtonEntries) {
    // The loop does not stop at a match, so the last entry with the id decides.
    if (entry.id == id) tier = entry.tier;
  }
  return tier;
}

void zvUIGameSettingsMobilePanel::UpdateQuality(const std::string& saveId) {
  static constexpr std::string_view kIds[] = {"q1", "q2", "q3", "q4"};
  const auto place = std::ranges::find(kIds, saveId);
  // The tier is the id's place plus one: q3 is at place 2 and gives tier 3. The entry's own tier
  // is used only for the lighting, so the two must agree for the pressed button to light up.
  if (place != std::end(kIds)) SetQualityTier(static_cast<int>(place - std::begin(kIds)) + 1);
  UpdateButtonDisplay();
}

void zvUIGameSettingsMobilePanel::SetQualityTier(int tier) {
  currentTier = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, tier);
  if (currentTier == tier) return;
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, tier);
  currentTier = tier;
  // Only tiers 1 to 4 have a bundle. The check also keeps the index below inside the table.
  if (tier < 1 || tier > std::ssize(kTiers)) return;
  const Tier& bundle = kTiers[tier - 1];
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, bundle.populationDensity);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_HIGH_TERRAIN, bundle.allowTerrain);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_USE_POCKET_MODE, bundle.usePocketMode);
  // The rest is the same for every tier: flat water is the one kind left on, and lux is off.
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, false);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_SIMPLE, false);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT, true);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_LUX, false);
}

void zvUIGameSettingsMobilePanel::OnChangeSliderValue(int value, const Ref<zvUISelectableElement>& element) {
  // The sliders of this panel are all volumes, so a slider with another key would be ignored here
  // until it gets a branch of its own.
  if (VolumeOf(element->save_id())) StoreVolume(mixer, element->save_id(), value);
}

ZV_DESCRIBE(zvUIMasterSettingsPanel, "zvCamera.ui") {
  ZV_FIELDS(hSelection, qSelection, hToggle, hTitle, sTitle, hButton, hSlider, _resolution, _quality, mixer);
  ZV_OPERATIONS(ApplySettings);
}

void zvUIMasterSettingsPanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

void zvUIMasterSettingsPanel::DrawMenu() {
  mixer = MixerOrShared(mixer);
  DressTitle(hTitle, "DISPLAY SETTINGS");
  List<vSelectionDisplayData> qualities;
  for (const std::string& name : zvQualityManager::GetQualityNames()) {
    // Both parts carry the same name: SetSelectedIndexByDataString looks for dataString, while
    // ApplySettings reads the name on display.
    qualities.Add({.label = name, .dataInfo = {.dataString = name}});
  }
  _quality = DressSelector(qSelection, "QUALITY", qualities, "quality");
  AddSelectableElement(_quality);
  if (_quality) _quality->SetSelectedIndexByDataString(zvQualityManager::GetQualityName());
  const auto apply = DressButton(hButton, "APPLY QUALITY SETTINGS", "apply_quality");
  AddSelectableElement(apply);
  if (apply) apply->OnPress.Add(this, &Self::ApplySettings);

  DressTitle(hTitle, "Audio Settings");
  // A further slider needs more than a line here: OnChangeSliderValue stores only volumes and the
  // keys it names.
  AddSlider(zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, "Music Volume", kDefaultVolume);
  AddSlider(zvSaveSystem::AUDIOSETTINGS_SFX_VOLUME, "SFX Volume", kDefaultVolume);
  AddSlider(zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, "Ambient Volume", kDefaultVolume);

  DressTitle(hTitle, "Allowed Content...");
  // A further toggle needs only a line here, since OnUpdateToggle stores any row under its own
  // key.
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_NPD_FROGS, "Allow NPC Frogs", true);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_LAND_VEHICLES, "Allow Land Vehicles", true);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_AIR_VEHICLES, "Allow Air Vehicles", true);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_OBJECTS, "Allow Water Objects", true);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_SHARKS, "Allow Creatures", true);

  DressTitle(hTitle, "Managed Content...");
  AddSlider(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, "Population Density", kDefaultHalf);
  // The defaults of the three water rows leave just the flat kind on, which fits the rule that
  // they exclude each other.
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, "Allow Water", false);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_SIMPLE, "Allow Water Simple", false);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT, "Allow Water Flat", true);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_LUX, "Allow Lux", false);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_DUZ, "Allow DUZ", false);
  AddToggle(zvSaveSystem::GAMESETTINGS_USE_DEFERRED, "Use Deferred Rendering", false);
  AddToggle(zvSaveSystem::GAMESETTINGS_ALLOW_HIGH_TERRAIN, "Allow High Res Terrain", true);
  AddToggle(zvSaveSystem::GAMESETTINGS_USE_SIMPLE_TERRAIN, "Use Simple terrain", false);
  AddToggle(zvSaveSystem::GAMESETTINGS_SHOW_STATS, "Show Stats (like fps)", false);

  DressTitle(hTitle, "Control Settings");
  AddSlider(zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY, "Look Sensitivity", kDefaultHalf);
  InitSoundVolumes(mixer);
}

void zvUIMasterSettingsPanel::AddSlider(std::string_view key, std::string_view label, int defaultValue) {
  // A null row, when the slider could not be made, is passed on as well; AddSelectableElement here
  // keeps it out of the lookup by id.
  const auto row = DressSlider(hSlider, label, key);
  AddSelectableElement(row);
  if (row) row->SetSliderValue(zvSaveSystem::GetSettingInteger(key, defaultValue));
}

void zvUIMasterSettingsPanel::AddToggle(std::string_view key, std::string_view label, bool defaultValue) {
  const auto row = DressToggle(hToggle, label, key);
  AddSelectableElement(row);
  // The default is only shown. It is not written by this line, so each reader of the setting has
  // to bring its own default.
  if (row) row->SetToggleState(zvSaveSystem::GetSettingBool(key, defaultValue));
}

void zvUIMasterSettingsPanel::AddSelectableElement(const Ref<zvUISelectableElement>& element) {
  Base::AddSelectableElement(element);
  // Keeps the rows by save id so that OnUpdateToggle can find the other water toggles. The first
  // row with an id stays.
  if (element && !selectablesById.Contains(element->save_id())) selectablesById.Set(element->save_id(), element);
}

void zvUIMasterSettingsPanel::ShowPanel() {
  Base::ShowPanel();
  // Each showing begins at the top row, the quality selector when there is one.
  selectedElement = 0;
}

void zvUIMasterSettingsPanel::ApplySettings(const std::string& /*saveId*/) {
  const std::string name = _quality ? _quality->GetDisplayName() : "";
  LogInfo("Attempting to apply ::{}", name);
  zvQualityManager::SetQualityByName(name);
}

void zvUIMasterSettingsPanel::OnChangeSliderValue(int value, const Ref<zvUISelectableElement>& element) {
  const std::string& key = element->save_id();
  // The key alone separates the cases: a volume is stored and played, the two keys below are
  // stored, and other sliders are ignored.
  if (VolumeOf(key)) return StoreVolume(mixer, key, value);
  // Stored under the row's key, as the desktop panel does.
  if (key == zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY || key == zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY) {
    zvSaveSystem::SetSettingInteger(key, value);
  }
}

void zvUIMasterSettingsPanel::OnUpdateToggle(bool value, const Ref<zvUISelectableElement>& element) {
  Base::OnUpdateToggle(value, element);
  // A copy, so the key does not depend on the element while other rows are being changed below.
  const std::string key = element->save_id();
  // A row with this id reaches the base handler but is never stored.
  if (key == "other") return;
  zvSaveSystem::SetSettingBool(key, value);
  // Only switching a water kind on affects the others. Switching one off leaves them alone, so all
  // three can be off.
  if (!value || std::ranges::find(kWaterKinds, std::string_view(key)) == std::end(kWaterKinds)) return;
  // The water kinds exclude each other, on screen as in the settings.
  for (const Key other : kWaterKinds) {
    // Switching on the simple kind while the flat one is on, for example, stores false for the
    // flat and the first kind and keeps the simple one.
    if (other == key) continue;
    // Written directly, so the setting is right even when that kind has no toggle on the page.
    zvSaveSystem::SetSettingBool(other, false);
    if (const auto toggle = selectablesById.Get(std::string(other)).As<zvUIHorizontalToggle>()) {
      // Should this call report back to OnUpdateToggle, it comes with false, which stores the same
      // value again and returns before the loop, so the toggles cannot keep switching each other.
      toggle->SetToggleState(false);
    }
  }
}

}  // namespace game
