#pragma once

#include "engine/app/screen.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// What the game decides once about the device: its content tier, its full resolution and how crowded the world is.
class zvDeviceSettings : public zvDynamicSingleton<zvDeviceSettings> {
  ZV_TYPE(zvDeviceSettings, zvDynamicSingleton<zvDeviceSettings>);

 public:
  bool qualityRequested = false;

  static std::string ObjectName() { return "zvDeviceSettings"; }

  // The content tier, named for a generation of chips from "A7" to "A11", and what it allows.

  static std::string Device() { return Instance()->_GPU; }
  static int GetCoreLevel() { return 0; }
  static bool CanRenderSea();
  static bool CanUseNearCamera() { return CanRenderSea(); }
  static bool AllowCCTV();
  static void SetContentSuperHighQuality() { Instance()->_GPU = "A10"; }
  static void SetContentHighQuality() { Instance()->_GPU = "A9"; }
  static void SetContentMediumQuality() { Instance()->_GPU = "A8"; }
  static void SetContentLowQuality() { Instance()->_GPU = "A7"; }

  // The same on every tier.

  static int GetPigeonDensity() { return 22; }
  static int GetPopulationDensity() { return 30; }
  static int GetSnowManPopulationDensity() { return 90; }
  /// OpenGL ES 3.0, the least that the game runs on, always does.
  static bool SupportsTextureArray() { return true; }

  /// Asking is a request, so the answer is always yes.
  static bool GetQualityRequested() { return Instance()->qualityRequested = true; }
  static void SetQualityRequested(bool requested) { Instance()->qualityRequested = requested; }

  static bool IsPortrait() { return Screen::IsPortrait(); }
  static bool useHorizontalSplit() { return IsPortrait(); }
  static bool allowTerrain();

  // Full screen, at a fraction of the resolution that the game started with.

  static void SetFullRes() { ScaleResolution(1, 1); }
  static void SetMediumRes() { ScaleResolution(2, 3); }
  static void SetLowRes() { ScaleResolution(1, 2); }
  static void SetVLowRes() { ScaleResolution(1, 3); }

  // The engine's quality level, from Frogtastic down to Potato.

  static void SetAndroidSuperHighQuality();
  static void SetAndroidHighQuality();
  static void SetAndroidMediumQuality();
  static void SetAndroidLowQuality();

 protected:
  void Init() override;

 private:
  static void ScaleResolution(int numerator, int denominator);
  void CollectInfo();

  Resolution _startRes;
  std::string _GPU = "A10";
};

/// Stops a light from casting shadows, which are dear on a phone.
class zvDeactivateShadowsOnLight : public Component {
  ZV_TYPE(zvDeactivateShadowsOnLight, Component);

 public:
  bool ignoreDeactivation = false;

 protected:
  void Created() override;
};

}  // namespace game
