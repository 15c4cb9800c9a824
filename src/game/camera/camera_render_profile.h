#pragma once

#include "game/core/platform/quality_manager.h"
#include "game/prelude.h"

namespace game {

/// How far something is drawn at one quality.
struct zvQualityDistance {
  ZV_STRUCT(zvQualityDistance);

  zvQualityName mode = zvQualityName::Potato;
  float range = 0;
};

/// A group of layers that are drawn equally far.
struct zvCameraLayer {
  ZV_STRUCT(zvCameraLayer);

  std::string name;
  LayerMask mask;
  List<zvQualityDistance> ranges;

  // What `UpdateQualityDistances` works the ranges out from.
  bool useQualityCurve = false;
  Curve qualityCurve;
  float minimumDrawdistance = 0;
  float maximumDrawdistance = 0;
};

/// Says what a camera draws, and how far. All cameras that use it share its calculated values.
class zvCameraRenderProfile : public DataAsset {
  ZV_TYPE(zvCameraRenderProfile, DataAsset);

 public:
  using Distances = std::array<float, kLayerCount>;

  List<zvCameraLayer> layers;  ///< Of two groups with the same layer, the later holds.
  bool useSkybox = true;
  Color bgColor = kBlack;
  int priority = 0;  ///< The highest wins where render zones overlap.
  float nearClip = 0.2f;
  float farClip = 8000;  ///< Follows the distances once they have been calculated.

  /// Runs `UpdateSettings` the first time only.
  void Init();
  /// Like `CalculateDistances`, but without a least far clip.
  void UpdateSettings();
  /// Takes each layer's distance for the present quality, and the farthest as the far clip.
  void CalculateDistances();
  /// By layer; 0 leaves it to the far clip.
  const Distances& GetDistances();
  /// Rewrites the ranges of the groups that have a curve.
  void UpdateQualityDistances();

  LayerMask GetLayerMask() const;
  float GetFarClipPlane() const { return farClip; }
  float GetNearClipPlane() const { return nearClip; }

  /// Gives a camera the layers, background and distances, and leaves its clip planes alone.
  void ApplyTo(Camera& camera);

 private:
  Distances _distances{};
  bool _isInited = false;
};

/// Answers which render profile holds where, and announces changes of quality.
class zvCameraRenderProfileManager : public Component {
  ZV_TYPE(zvCameraRenderProfileManager, Component);

 public:
  Event<zvQualityName> changeQuality;
  Ref<zvCameraRenderProfile> defaultProfile;  ///< The camera manager's when empty.

  static Ref<zvCameraRenderProfileManager> GetInstance();

  void EstablishQuality();
  zvQualityName GetRenderQuality();
  /// That of the render zone with the highest priority there, or the default.
  Ref<zvCameraRenderProfile> GetProfile(const Vec3& position);

 protected:
  void Started() override { EstablishQuality(); }
  void LateFrame() override { EstablishQuality(); }

 private:
  zvQualityName _pQuality = zvQualityName::Great;
  int _lastQuality = -1;
};

}  // namespace game
