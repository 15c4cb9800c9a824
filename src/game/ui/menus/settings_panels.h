#pragma once

#include "game/prelude.h"
#include "game/ui/elements/ui_panel.h"

namespace engine {
class AudioMixer;
}

namespace game {

/// The stored volumes, in the mixer; each panel with volumes calls it when it is built, and the first scene at launch.
void InitSoundVolumes(const Ref<AudioMixer>& mixer);
/// A volume of 0 to 100 in decibels: 0 is silence, 100 full.
float VolumeToDecibels(int volume);

/// The engine's picture quality by name, applied at once or with "APPLY", then on to the disclaimer.
class zvUISettingsPanel : public zvUIPanel {
  ZV_TYPE(zvUISettingsPanel, zvUIPanel);

 public:
  Ref<zvUIHorizontalSelection> hSelection;
  Ref<zvUIHorizontalSelection> qSelection;
  Ref<zvUIHorizontalToggle> hToggle;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalTitle> sTitle;
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalSlider> hSlider;
  OrderedMap<std::string, Ref<zvUIHorizontalSelection>> selectorsById;
  OrderedMap<std::string, Ref<zvUISelectableElement>> selectablesById;
  List<vSelectionDisplayData> qualityDisplays;
  List<vSelectionDisplayData> resolutionDisplays;
  List<vSelectionDisplayData> vsyncDisplays;
  Ref<zvUIHorizontalButton> _apply;
  Ref<zvUIHorizontalButton> _applyAndContinue;
  // When scene data leaves them empty, "APPLY" reads the panel's own quality row and keeps the resolution.
  Ref<zvUIHorizontalSelection> _resolution;
  Ref<zvUIHorizontalSelection> _quality;
  bool displayApplyAndContinue = true;

  void ApplySettings(const std::string& saveId);
  void ApplyAndContinue(const std::string& saveId);
  void UpdateVSync(bool state, const Ref<zvUISelectableElement>& element);
  void GenerateResolutionDisplays();
  void GenerateVsyncDisplays();

 protected:
  void Initialize() override;
  void OnChangeSelectorValue(const Ref<zvUISelectableElement>& element) override;
  virtual void DisplaySettings();
};

/// The display panel under the name of the versus level choice.
class zvUIVersusModeLevelSelectPanel : public zvUISettingsPanel {
  ZV_TYPE(zvUIVersusModeLevelSelectPanel, zvUISettingsPanel);
};

/// The display settings with the volumes, the crowd and the look controls, each stored as it changes.
class zvUIGameSettingsPanel : public zvUISettingsPanel {
  ZV_TYPE(zvUIGameSettingsPanel, zvUISettingsPanel);

 public:
  Ref<AudioMixer> mixer;

  void UpdateInvert(bool state, const Ref<zvUISelectableElement>& element);
  void UpdateInsides(bool state, const Ref<zvUISelectableElement>& element);
  void UpdateMusicVolume(int value);
  void UpdateSFXVolume(int value);
  void UpdateAmbientVolume(int value);
  void UpdateMouseSensitivity(int value);
  void UpdatePopulationDensity(int value);

 protected:
  void DisplaySettings() override;
  void OnChangeSliderValue(int value, const Ref<zvUISelectableElement>& element) override;
};

/// One picture button of the mobile panel's quality tiers.
struct zvQualityButtonEntry {
  ZV_STRUCT(zvQualityButtonEntry);
  std::string qTitle;
  std::string qDescription;
  std::string id;  ///< "q1" to "q4".
  Ref<Sprite> qSprite;
  int tier = 3;
};

/// Four quality tiers, each a bundle of settings, and the three volumes.
class zvUIGameSettingsMobilePanel : public zvUIMenuGamePanel {
  ZV_TYPE(zvUIGameSettingsMobilePanel, zvUIMenuGamePanel);

 public:
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalSlider> hSlider;
  Ref<zvUIHorizontalButton> qButton;
  // The entries carry these; they are kept for scene data that names them.
  Ref<Sprite> q1Sprite, q2Sprite, q3Sprite, q4Sprite;
  std::string q1Title, q2Title, q3Title, q4Title;
  std::string q1Description, q2Description, q3Description, q4Description;
  Ref<Rectangle> content2;  ///< Where the volumes go.
  Ref<Rectangle> titleTop;
  Ref<Rectangle> titleBottom;
  List<zvQualityButtonEntry> qualityButtonEntries;
  OrderedMap<std::string, Ref<zvUIHorizontalButton>> qualityButtonsById;
  int currentTier = 3;
  Ref<AudioMixer> mixer;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  /// The chosen tier stays lit wherever the focus is.
  void UpdateButtonDisplay();
  /// 3 for an id that no entry has.
  int GetTier(std::string_view id) const;
  void UpdateQuality(const std::string& saveId);
  void SetQualityTier(int tier);

 protected:
  void Initialize() override;
  void OnChangeSliderValue(int value, const Ref<zvUISelectableElement>& element) override;
  virtual void DisplaySettings();
};

/// Every setting: quality, volumes, what the worlds hold, and the look controls.
class zvUIMasterSettingsPanel : public zvUIMenuGamePanel {
  ZV_TYPE(zvUIMasterSettingsPanel, zvUIMenuGamePanel);

 public:
  Ref<zvUIHorizontalSelection> hSelection;
  Ref<zvUIHorizontalSelection> qSelection;
  Ref<zvUIHorizontalToggle> hToggle;
  Ref<zvUIHorizontalTitle> hTitle;
  Ref<zvUIHorizontalTitle> sTitle;
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalSlider> hSlider;
  Ref<zvUIHorizontalSelection> _resolution;
  Ref<zvUIHorizontalSelection> _quality;
  OrderedMap<std::string, Ref<zvUISelectableElement>> selectablesById;
  Ref<AudioMixer> mixer;

  void AddSelectableElement(const Ref<zvUISelectableElement>& element) override;
  void ShowPanel() override;
  void ApplySettings(const std::string& saveId);
  static bool AllowSetting(std::string_view /*id*/) { return true; }

 protected:
  void Initialize() override;
  void OnChangeSliderValue(int value, const Ref<zvUISelectableElement>& element) override;
  void OnUpdateToggle(bool value, const Ref<zvUISelectableElement>& element) override;

 private:
  void DrawMenu();
  void AddSlider(std::string_view key, std::string_view label, int defaultValue);
  void AddToggle(std::string_view key, std::string_view label, bool defaultValue);
};

}  // namespace game
