#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// From the cheapest to the best, which is the reverse of the engine's levels.
ZV_ENUM(zvQualityName, Potato, LowFi, Great, Frogtastic, Ultron);

/// Watches the engine's quality level, and offers the settings panels their choices of picture.
class zvQualityManager : public zvDynamicSingleton<zvQualityManager> {
  ZV_TYPE(zvQualityManager, zvDynamicSingleton<zvQualityManager>);

 public:
  /// Raised at the first look, and after every change of the level, whoever made it.
  Event<zvQualityName> OnChangeQuality;

  static Ref<zvQualityManager> GetInstance() { return Instance(); }

  zvQualityName GetRenderQuality();
  static zvQualityName GetQuality() { return Instance()->GetRenderQuality(); }
  static std::string GetQualityName() { return std::string(EnumName(GetQuality())); }
  static List<std::string> GetQualityNames();
  /// In any case of letters. An unknown name changes nothing.
  static void SetQualityByName(std::string_view name);

  /// Texts such as "1920 X 1080", each once.
  static List<std::string> GetResolutionNames();
  static std::string GetCurrentResolutionName();
  /// Goes to full screen.
  static void SetResolutionByName(std::string_view name);

  static int GetVSync();
  /// The refreshes that each frame waits for, clamped to 0..2. A bool counts as 0 or 1.
  static void SetVSync(int refreshes);

 protected:
  void Init() override { EstablishQuality(); }
  void LateFrame() override { EstablishQuality(); }

 private:
  void EstablishQuality();

  zvQualityName _pQuality = zvQualityName::Great;
  int _lastQuality = -1;
};

}  // namespace game
