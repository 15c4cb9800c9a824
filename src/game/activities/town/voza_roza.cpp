/*
 * Keeps a running task of breaking things, pays points for it and sells goods for those points.
 * The task lives in the save profile as type, colour, target, reward and count: StartNewActivity
 * writes it, LogDestroyed raises the count, and _CollectReward pays out and draws the next one. A
 * purchase spends the points and then goes one of three ways: a costume item, a hire date for the
 * castle, or an object made by the counter's spawner. The delivery items read the hire date when
 * they start and are shown directly when a hire is bought.
 */
#include "game/activities/town/voza_roza.h"

#include "game/frog/costume/costume_manager.h"
#include "game/phone/notification_center.h"
#include "game/phone/os_base.h"
#include "game/props/carried/carried_tools.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvActivities {

ZV_DESCRIBE(zvVozaRozaRewardActivity, "zvActivities") { ZV_FIELDS(displayString, spawner); }
ZV_DESCRIBE(zvCoffeeSpawnItem, "zvActivities") { ZV_FIELDS(id, item); }
ZV_DESCRIBE(zvCoffeeItemSpawner, "zvActivities") { ZV_FIELDS(spawnItems); }
ZV_DESCRIBE(zvDeliveryItem, "zvActivities") {
  ZV_FIELDS(taskOwner, item, targets);
  ZV_OPERATIONS(CheckActivation);
}
ZV_DESCRIBE(zvLogDestruction, "zvActivities") {
  ZV_FIELDS(destructableType, destructableParam);
  ZV_OPERATIONS(LogDestroyed);
}

namespace {

constexpr zvSaveDataManager::Name kProfile = zvSaveDataManager::VOZAROZA;
constexpr std::string_view kSystemAlert = "systemok";

int GetInt(std::string_view id) { return zvSaveDataManager::GetInteger(kProfile, id); }
std::string GetText(std::string_view id) { return zvSaveDataManager::GetString(kProfile, id); }

/// What a task asks for, by the kind drawn.
struct TaskKind {
  List<zvDestructableParam> colours;  ///< After ANY.
  int least = 0;
  int most = 0;  ///< Included.
  // Applied only to a task of any colour; a named colour keeps the plain count.
  int multiplier = 1;
};

TaskKind KindOf(zvDestructableType type) {
  using P = zvDestructableParam;
  switch (type) {
    case zvDestructableType::BARREL:
    case zvDestructableType::CANISTER: return {{P::RED, P::ORANGE}, 10, 14, 2};
    case zvDestructableType::CARDBOARDBOX: return {{P::FLYS, P::SSP, P::DEV, P::ORANGE}, 10, 14, 3};
    case zvDestructableType::CRATE: return {{}, 7, 11, 1};
    case zvDestructableType::BALLOON: return {{P::RED, P::YELLOW, P::GREEN, P::BLUE}, 12, 15, 2};
    case zvDestructableType::CAR: return {{}, 5, 7, 1};
    case zvDestructableType::BUS: return {{}, 2, 2, 1};
    case zvDestructableType::PALETTE: return {{}, 4, 5, 1};
    case zvDestructableType::CAMPER: return {{}, 4, 6, 1};
    case zvDestructableType::BLIMP: return {{}, 1, 1, 1};
  }
  return {};
}

std::string_view LabelOf(zvDestructableType type) {
  switch (type) {
    case zvDestructableType::BARREL: return "Barrels!";
    case zvDestructableType::CARDBOARDBOX: return "Cardboard Boxes!";
    case zvDestructableType::CANISTER: return "Gas Canisters!";
    case zvDestructableType::CRATE: return "crates!";
    case zvDestructableType::BALLOON: return "Balloons!";
    case zvDestructableType::CAR: return "Cars!";
    case zvDestructableType::BUS: return "Buses!";
    case zvDestructableType::PALETTE: return "Wooden Pallets!";
    case zvDestructableType::CAMPER: return "Campers!";
    case zvDestructableType::BLIMP: return "Blimps!";
  }
  return {};
}

/// The colour as the task's text says it; the names in capitals when a new task is drawn.
std::string ColourWord(zvDestructableParam param, bool lowerCase) {
  switch (param) {
    case zvDestructableParam::ANY: return "";
    case zvDestructableParam::FLYS: return "'Crispy Flies'";
    case zvDestructableParam::SSP: return "'S.S.P.'";
    case zvDestructableParam::DEV: return "'Game Dev'";
    case zvDestructableParam::TURQ:
      if (lowerCase) return "turquoise";
      break;
    default: break;
  }
  std::string name(EnumName(param));
  // The unsigned char parameter matters, since std::tolower is undefined for negative char values.
  if (lowerCase) std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

/// The coffee's own draws, so that a task drawn leaves the town's shared stream alone.
Random& Draws() {
  static Static<std::optional<Random>> draws;
  if (!*draws) draws->emplace(static_cast<uint64_t>(Clock::UniversalDate().ToUnixTime()));
  return **draws;
}

/// Includes both ends.
int DrawBetween(int least, int most) { return Draws().Range(least, most + 1); }

}  // namespace

// Builds two parallel lists, so index n gives a name and its value. Clearing first keeps a
// repeated call from doubling them.
void zvVozaRozaRewardActivity::Init() {
  pTypes.Clear();
  pValues.Clear();
  for (const Enumerator& each : EnumeratorsOf(zvDestructableType{})) {
    pTypes.Add(std::string(each.name));
    pValues.Add(static_cast<zvDestructableType>(each.value));
  }
}

int zvVozaRozaRewardActivity::GetPrice(std::string_view product) {
  static const OrderedMap<std::string, int> kPrices{
      {"darur", 6},      {"dietcroak", 6},          {"xmascoffee", 8}, {"croakzero", 9},  {"greenlatte", 12},
      {"americano", 12}, {"caramelfrogachino", 15}, {"croaklife", 15}, {"frogmocha", 18}, {"rockstar", 52},
      {"cap", 100},      {"castle", 150},
  };
  return kPrices.Get(product, kUnbuyable);
}

void zvVozaRozaRewardActivity::_PurchaseProduct(const Ref<zvOSSystem>& os, std::string_view product) {
  // Tested before SpendValue, so that points are not taken for a hire that is still running.
  if (product == "castle" && CastleIsActive()) {
    if (os) {
      os->CloseNotification();
      os->LaunchNotification(std::string(kSystemAlert), "vozarozacastleactive");
    }
    return;
  }
  const int playerNum = os ? os->GetPlayerNum() : 0;
  // Goods are handed out only when SpendValue returns true; otherwise the player is told, if there
  // is an os to tell through. Without an os the purchase is made for player 0.
  if (zvSaveDataManager::SpendValue(GetPrice(product), kProfile, kPoints)) {
    if (os) os->ProcessAction("os", "closecoffee");
    if (product == "cap") {
      if (zvCostumeManager::UnlockAccessory("capvozaroza", playerNum))
        if (const auto centre = zvOSNotificationCenter::GetInstance())
          centre->TriggerNotification("vozarozacap", playerNum);
    } else if (product == "castle") {
      UnlockCastle();
    } else {
      CreateProduct(product, playerNum);
    }
    return;
  }
  if (!os) return;
  os->CloseNotification();
  os->LaunchNotification(std::string(kSystemAlert),
                         product == "cap" || product == "castle" ? "vozarozanotenoughwebsite" : "vozarozanotenough");
}

void zvVozaRozaRewardActivity::_CollectReward(const Ref<zvOSSystem>& os) {
  CheckStarted();
  if (_GetCompletion() < 1) {
    if (os) os->LaunchNotification(std::string(kSystemAlert), "vozarozanotcomplete");
    return;
  }
  if (os) os->LaunchNotification("vozarozareward");
  // The reward is paid before StartNewActivity, which overwrites kReward with that of the next
  // task.
  zvSaveDataManager::AddValueInteger(GetInt(kReward), kProfile, kPoints);
  zvSaveDataManager::SetInteger(0, kProfile, kReward);
  StartNewActivity();
}

void zvVozaRozaRewardActivity::CheckStarted() {
  const std::string type = GetText(kType);
  // Both an empty text and "non" count as having no task, and either one draws a new task.
  if (type.empty() || type == "non") StartNewActivity();
}

void zvVozaRozaRewardActivity::StartNewActivity() {
  if (pTypes.IsEmpty()) Init();
  zvDestructableType type = pValues[Draws().Range(0, pValues.Count())];
  const TaskKind kind = KindOf(type);
  // A canister is a barrel task.
  if (type == zvDestructableType::CANISTER) type = GetTypeFromString(pTypes[0]);
  List<zvDestructableParam> colours{zvDestructableParam::ANY};
  for (zvDestructableParam colour : kind.colours) colours.Add(colour);
  const int count = DrawBetween(kind.least, kind.most);
  const zvDestructableParam colour = colours[Draws().Range(0, colours.Count())];
  // A task without a colour accepts every variant, so it can ask for more. Twelve cardboard boxes
  // of any kind become 12 * 3 = 36, while twelve with ORANGE stay 12.
  const int target = colour == zvDestructableParam::ANY ? count * kind.multiplier : count;
  displayString = fmt::format("Destroy {} {}", ColourWord(colour, false), LabelOf(type));
  const std::string typeName(EnumName(type));
  const std::string colourName(EnumName(colour));
  LogInfo("Set new voza roza challenge {} _ {} _ {}", typeName, colourName, target);
  // Saved as enumerator names, which GetTypeFromString and GetParamFromString parse back, so
  // renaming an enumerator makes a saved task fall back to BARREL or ANY.
  zvSaveDataManager::SetString(typeName, kProfile, kType);
  zvSaveDataManager::SetString(colourName, kProfile, kParam);
  zvSaveDataManager::SetInteger(target, kProfile, kTarget);
  zvSaveDataManager::SetInteger(DrawBetween(10, 14), kProfile, kReward);
  // Without this the count of the finished task would carry over and the new one would begin
  // partly done.
  zvSaveDataManager::SetInteger(0, kProfile, kCollected);
}

zvDestructableType zvVozaRozaRewardActivity::GetTypeFromString(std::string_view name) const {
  return ParseEnum<zvDestructableType>(name).value_or(zvDestructableType::BARREL);
}

zvDestructableParam zvVozaRozaRewardActivity::GetParamFromString(std::string_view name) const {
  return ParseEnum<zvDestructableParam>(name).value_or(zvDestructableParam::ANY);
}

std::string zvVozaRozaRewardActivity::_GetActivityString() {
  CheckStarted();
  displayString.clear();
  const zvDestructableType type = GetTypeFromString(GetText(kType));
  const zvDestructableParam colour = GetParamFromString(GetText(kParam));
  displayString = fmt::format("Destroy {} {}", ColourWord(colour, true), LabelOf(type));
  // Rounded up, so any progress shows: 1 of 36 is 2.8 and reads as 3. The largest target drawn is
  // 14 * 3 = 42, and 41 of 42 gives 98, so 100 is not shown early.
  const int percent = static_cast<int>(std::ceil(_GetCompletion() * 100));
  return fmt::format("{}% Complete|{}", percent, displayString);
}

float zvVozaRozaRewardActivity::_GetCompletion() {
  const int target = GetInt(kTarget);
  // A target of 0 would divide by zero, so such a task is complete as soon as anything is counted.
  // The clamp below holds overshoot: 15 of 14 gives 1.
  const float done = target != 0 ? static_cast<float>(GetInt(kCollected)) / static_cast<float>(target)
                                 : (GetInt(kCollected) > 0 ? 1.0f : 0.0f);
  return Clamp(done, 0.0f, 1.0f);
}

// Tells whether a hire covers a day by three cases instead of calendar arithmetic: the same month,
// the next month, and the turn of the year. Within the hire month the day itself and the two after
// it count, so a hire on the 10th holds on the 10th, 11th and 12th.
bool zvVozaRozaRewardActivity::HireRunsOn(int hireDay, int hireMonth, int hireYear, int day, int month, int year) {
  if (year == hireYear && month == hireMonth && day >= hireDay && day <= hireDay + 2) return true;
  // Any hire from the 28th on also holds on the 1st and 2nd of the next month, whatever the
  // month's length.
  if (year == hireYear && hireDay >= 28 && month == hireMonth + 1 && day <= 2) return true;
  // December needs its own case, because hireMonth + 1 is 13 there and matches no month. A hire on
  // 31 December holds on 1 and 2 January of the next year.
  return hireMonth == 12 && hireDay >= 30 && year == hireYear + 1 && month == 1 && day <= 2;
}

bool zvVozaRozaRewardActivity::_CastleIsActive() {
  const DateTime today = Clock::LocalDate();
  LogInfo("is castle active ? the day {} the month {} the year {}", today.day, today.month, today.year);
  const Value hire = zvSaveDataManager::GetArrayList(kProfile, kHireDate, 0, Value::MakeArray());
  if (!hire.IsArray() || hire.Count() < 3) return false;
  const auto whole = [&](int index) { return static_cast<int>(hire[index].AsDouble()); };
  return HireRunsOn(whole(0), whole(1), whole(2), today.day, today.month, today.year);
}

void zvVozaRozaRewardActivity::UnlockCastle() {
  const DateTime today = Clock::LocalDate();
  // The order day, month, year must match the indexes read in _CastleIsActive. It is saved before
  // the delivery items are shown, so one that starts later finds the hire too.
  zvSaveDataManager::SetArrayList(Value::MakeArray({today.day, today.month, today.year}), kProfile, kHireDate);
  for (const Ref<zvDeliveryItem>& delivery : FindAllInScenes<zvDeliveryItem>(Inactive::Include))
    if (delivery) delivery->CheckActivation();
}

void zvVozaRozaRewardActivity::CreateProduct(std::string_view product, int /*playerNum*/) {
  if (!spawner) spawner = FindInScenes<zvCoffeeItemSpawner>();
  if (!spawner) {
    LogInfo("Spawn point not found");
    return;
  }
  spawner->SpawnItem(product);
}

// The counter's spawner.

void zvCoffeeItemSpawner::Created() {
  // The first entry of a repeated id wins.
  for (const zvCoffeeSpawnItem& entry : spawnItems)
    if (!itemsByName.Contains(entry.id)) itemsByName.Set(entry.id, entry.item);
}

Ref<SceneObject> zvCoffeeItemSpawner::SpawnItem(std::string_view id) {
  const Ref<SceneObject>* made = itemsByName.Find(id);
  if (!made || !*made) return nullptr;
  const Ref<SceneObject> drink = Instantiate(*made, Owner()->Position(), Owner()->Rotation());
  if (!drink) return nullptr;
  if (const auto power = drink->GetInChildren<zvInteraction::zvPowerUpObject>(Inactive::Include)) {
    power->SetActivated();
    // These two drinks replace the effectTime set in the template; others keep it.
    if (id == "frogmocha") power->effectTime = 8;
    if (id == "rockstar") power->effectTime = 15;
  }
  return drink;
}

// The castle.

bool zvDeliveryItem::CheckInUse() const { return item == "coffeebounce" && zvVozaRozaRewardActivity::CastleIsActive(); }

// The hire is looked at here and not again during play, so one that runs out is noticed only when
// the component next starts.
void zvDeliveryItem::Started() {
  if (CheckInUse()) return;
  for (const Ref<SceneObject>& target : targets)
    if (target) target->SetActive(false);
}

void zvDeliveryItem::CheckActivation() {
  for (const Ref<SceneObject>& target : targets)
    if (target) target->SetActive(true);
}

// The breakables.

void zvLogDestruction::LogDestroyed() {
  const auto& activity = zvVozaRozaRewardActivity::Instance();
  const std::string type = GetText(zvVozaRozaRewardActivity::kType);
  if (type.empty() || type == "non") return;
  if (activity->GetTypeFromString(type) != destructableType) return;
  const zvDestructableParam wanted = activity->GetParamFromString(GetText(zvVozaRozaRewardActivity::kParam));
  // ANY accepts every variant of the right type; a named colour must match exactly.
  if (wanted != zvDestructableParam::ANY && wanted != destructableParam) return;
  // Counting goes on past the target; _GetCompletion limits the share.
  zvSaveDataManager::AddValueInteger(1, kProfile, zvVozaRozaRewardActivity::kCollected);
}

}  // namespace game::zvActivities
