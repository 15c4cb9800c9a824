#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvOSSystem;

namespace zvActivities {

/// The kinds of breakable thing that a coffee task can ask for.
ZV_ENUM(zvDestructableType, BARREL = 0, CARDBOARDBOX = 1, CANISTER = 2, CRATE = 3, BALLOON = 4, CAR = 5, BUS = 6,
        PALETTE = 7, CAMPER = 8, BLIMP = 9);
/// The colour or brand that a coffee task can ask for; ANY takes every one.
ZV_ENUM(zvDestructableParam, ANY = 0, RED = 1, ORANGE = 2, GREEN = 3, BLUE = 4, YELLOW = 5, FLYS = 6, SSP = 7, DEV = 8,
        BROWN = 9, GREY = 10, PINK = 11, PURPLE = 12, WHITE = 13, TURQ = 14);

class zvCoffeeItemSpawner;

/// Voza Roza's credit scheme: one destruction task at a time, credits paid for a finished one, and drinks, a cap and
/// a three-day castle hire bought with them. All of it lives in the coffee save profile.
class zvVozaRozaRewardActivity : public zvDynamicSingleton<zvVozaRozaRewardActivity> {
  ZV_TYPE(zvVozaRozaRewardActivity, zvDynamicSingleton<zvVozaRozaRewardActivity>);

 public:
  static constexpr std::string_view kType = "fmactivitytype";
  static constexpr std::string_view kParam = "fmactivityparam";
  static constexpr std::string_view kTarget = "fmactivitycollectionTarget";
  static constexpr std::string_view kCollected = "fmactivitycollected";
  static constexpr std::string_view kReward = "fmactivityreward";
  static constexpr std::string_view kPoints = "vozarozarewardpoints";
  static constexpr std::string_view kHireDate = "fmcastlehiredate";
  static constexpr int kUnbuyable = 10000000;  ///< The price of a product not on the list.

  List<std::string> pTypes;  ///< The names of `zvDestructableType`, in value order.
  List<zvDestructableType> pValues;
  std::string displayString;  ///< The task's text as last built.
  Ref<zvCoffeeItemSpawner> spawner;

  static void PurchaseProduct(const Ref<zvOSSystem>& os, std::string_view product) {
    Instance()->_PurchaseProduct(os, product);
  }
  static void CollectReward(const Ref<zvOSSystem>& os) { Instance()->_CollectReward(os); }
  /// The progress in whole percent, "% Complete|" and the task, as "0% Complete|Destroy red Barrels!".
  static std::string GetActivityString() { return Instance()->_GetActivityString(); }
  /// 0 to 1.
  static float GetCompletion() { return Instance()->_GetCompletion(); }
  static void SubmitActivity(zvDestructableType type, zvDestructableParam param) {
    Instance()->_SubmitActivity(type, param);
  }
  static bool CastleIsActive() { return Instance()->_CastleIsActive(); }

  /// The credits of a product.
  static int GetPrice(std::string_view product);
  /// Whether a hire on the first date is running on the second.
  static bool HireRunsOn(int hireDay, int hireMonth, int hireYear, int day, int month, int year);

  void CheckStarted();
  void StartNewActivity();
  void CreateProduct(std::string_view product, int playerNum);
  void UnlockCastle();
  zvDestructableType GetTypeFromString(std::string_view name) const;
  zvDestructableParam GetParamFromString(std::string_view name) const;

 protected:
  void Init() override;

 private:
  void _PurchaseProduct(const Ref<zvOSSystem>& os, std::string_view product);
  void _CollectReward(const Ref<zvOSSystem>& os);
  std::string _GetActivityString();
  float _GetCompletion();
  void _SubmitActivity(zvDestructableType /*type*/, zvDestructableParam /*param*/) {}
  bool _CastleIsActive();
};

/// A drink of the coffee counter, by id.
struct zvCoffeeSpawnItem {
  ZV_STRUCT(zvCoffeeSpawnItem);

  std::string id = "coffee";
  Ref<SceneObject> item;  ///< Template made for it.
};

/// Where a bought drink appears: at its own place, facing its own way.
class zvCoffeeItemSpawner : public Component {
  ZV_TYPE(zvCoffeeItemSpawner, Component);

 public:
  List<zvCoffeeSpawnItem> spawnItems;
  OrderedMap<std::string, Ref<SceneObject>> itemsByName;  ///< Built when it starts; the first of a repeated id.

  /// The drink made, or none for an id without a template.
  Ref<SceneObject> SpawnItem(std::string_view id);

 protected:
  void Created() override;
};

/// Shows its targets while the castle hire runs.
class zvDeliveryItem : public Component {
  ZV_TYPE(zvDeliveryItem, Component);

 public:
  std::string taskOwner = "vozaroza";  ///< Not consulted.
  std::string item = "coffeebounce";
  List<Ref<SceneObject>> targets;

  bool CheckInUse() const;
  void CheckActivation();

 protected:
  void Started() override;
};

/// Says what kind of breakable thing its object is, for the coffee task.
class zvLogDestruction : public Component {
  ZV_TYPE(zvLogDestruction, Component);

 public:
  zvDestructableType destructableType = zvDestructableType::BARREL;
  zvDestructableParam destructableParam = zvDestructableParam::ANY;

  /// Counts one towards the running task when its type, and its colour unless the task takes ANY, match.
  void LogDestroyed();
};

}  // namespace zvActivities

using zvActivities::zvCoffeeItemSpawner;
using zvActivities::zvCoffeeSpawnItem;
using zvActivities::zvDeliveryItem;
using zvActivities::zvDestructableParam;
using zvActivities::zvDestructableType;
using zvActivities::zvLogDestruction;
using zvActivities::zvVozaRozaRewardActivity;

}  // namespace game
