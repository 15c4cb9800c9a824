#pragma once

#include "game/prelude.h"

namespace game {

class zvAccessoriesManager;
class zvFrogPlayer;

/// What every entry of a costume catalogue has: its texts, its id, and whether it is left out.
struct zvCostumeCatalogueEntry {
  std::string title;
  std::string description;
  std::string id;
  bool broken = false;  ///< Left out of the catalogue when loaded.
};

/// An accessory that a frog may wear, from "costume/accessories".
struct zvAccessoryProfile : zvCostumeCatalogueEntry {
  std::string target;  ///< The name of the slot it goes on, such as "hatTarget".
  std::string lib;
  std::string loadPath = "costume/accessories/";  ///< The folder of its template.
  Ref<SceneObject> prefab;                        ///< Loaded on first use.

  /// The template at `loadPath` + `id`; empty when there is none.
  Ref<SceneObject> GetPrefab();
};

/// An outfit, from "costume/outfits": a skin for the whole frog and the accessories that come with it.
struct zvOutfitProfile : zvCostumeCatalogueEntry {
  List<std::string> accessories;                              ///< Their ids.
  List<std::shared_ptr<zvAccessoryProfile>> accessoriesList;  ///< Never filled from the catalogue.
  std::string availability = "locked";
};

/// A setting of a substance outfit, from "costume/substancedata".
struct zvSubstancePropertyProfile : zvCostumeCatalogueEntry {
  int min = 0;
  int max = 0;
  std::string type = "int";  ///< Also "float", "enum" and "bool".
  float minf = 0;
  float maxf = 0;
  Value options;
  Value reflectionOptions;  ///< The catalogue never sets it.
};

/// Knows every outfit and accessory of the older frogs, which of them are unlocked, and the skins they wear.
///
/// Unlocks live in the saved costume profile of each player number, and every check reads them afresh. Each check
/// covers player numbers 0 to 4, whichever number it is asked for.
class zvCostumeManager : public Component {
  ZV_TYPE(zvCostumeManager, Component);

 public:
  using AccessoryRef = std::shared_ptr<zvAccessoryProfile>;
  using OutfitRef = std::shared_ptr<zvOutfitProfile>;
  using SubstanceRef = std::shared_ptr<zvSubstancePropertyProfile>;

  static constexpr int kPlayerSlots = 8;
  static constexpr int kLastPlayerNum = 4;

  bool isInited = false;
  List<std::string> playerCostumes;
  Value outfitsList;
  Value accessoriesList;
  Value substancePropertiesList;
  OrderedMap<std::string, AccessoryRef> accessories;
  OrderedMap<std::string, OutfitRef> outfits;
  std::optional<OrderedMap<std::string, SubstanceRef>> substanceProperties;  ///< Only after `LoadSubstanceData`.
  bool hasSubstanceChanges = false;
  List<int> playersFirstDrawn;
  OrderedMap<std::string, Ref<Material>> staticMaterials;  ///< By outfit id.
  OrderedMap<int, Ref<Material>> playerMaterials;          ///< Default skins by player number.

  /// Never empty; loads the catalogues the first time.
  static Ref<zvCostumeManager> GetInstance();
  void init();

  static AccessoryRef GetAccessoryProfileByName(std::string_view id);
  /// The profile "none" for an unknown id; empty when no outfits are loaded.
  static OutfitRef GetOutfitProfileByName(std::string_view id);
  static bool IsValidOutfit(std::string_view id);
  static Value GetAccessoryData();
  static Value GetOutfitData();
  /// The skin of that player's saved outfit, or none.
  static Ref<Material> GetMaterial(int pNum);

  static bool CheckAccessoryUnlocked(std::string_view accessoryId, int pNum);
  static bool CheckAccessoryUnlockedAll(std::string_view accessoryId);
  static bool CheckOutfitUnlocked(std::string_view outfitId, int pNum);
  /// True when the player number had not unlocked it before.
  static bool UnlockAccessory(std::string_view id, int playerNum);
  static bool UnlockOutfit(std::string_view id, int playerNum);
  /// Makes it the player's outfit and unlocks it; true when it was not unlocked before.
  static bool SaveOutfitToProfile(std::string_view id, int playerNum);

  /// Toggles the accessory on the frog.
  static void SetNPCAccessory(std::string_view accessoryId, const Ref<zvFrogPlayer>& frog);
  static void SetNPCAccessory(std::string_view accessoryId, const Ref<zvAccessoriesManager>& manager);
  /// Takes it off the frog's hat slot.
  static void RemoveNPCAccessory(std::string_view accessoryId, const Ref<zvAccessoriesManager>& manager);

  // Rewards call these; they dress and unlock nothing.
  static void SetAccessoryByName(std::string_view id, int playerNum);
  static void UnlockAccessoryItemAll(std::string_view /*item*/, std::string_view /*message*/) {}
  static void SetOutfitByName(std::string_view /*id*/, int /*playerNum*/) {}
  static void StartAccessories(int /*pNum*/) {}
  static void SaveCharacter(int pNum);
  static Ref<Texture> GetOutfitFaceIcon(std::string_view /*id*/) { return nullptr; }
  static bool IsSubstance(std::string_view /*id*/) { return false; }
  static bool IsSubstance(int pNum);

  void LoadSubstanceData();
  /// The menu entries of a substance setting; empty for an id without one.
  static List<Value> GetSubstanceDataList(std::string_view id, int pNum);

 private:
  void LoadAccessories();
  void LoadOutfits();
  void LoadPlayerMaterials();
  void LoadStaticMaterials();
  static bool CheckAccessoryUnlockedFor(std::string_view accessoryId, int user);
};

}  // namespace game
