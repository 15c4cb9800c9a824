#pragma once

#include "game/prelude.h"

namespace game {

/// One frog expression that the phone can list.
struct zvExpressionProfile {
  std::string title;
  std::string description;
  std::string id;
  std::string lib;
  int style = 0;  ///< The animation id.
  std::string playstyle = "expression";
  std::string loadPath = "expressions/";
};

/// The frog's expressions, read once from their table.
class zvExpressionLibrary : public Component {
  ZV_TYPE(zvExpressionLibrary, Component);

 public:
  bool isInited = false;
  Value expressionsList = Value::MakeArray();
  OrderedMap<std::string, zvExpressionProfile> expressions;

  static Ref<zvExpressionLibrary> GetInstance();
  void init();
  void LoadExpressions();
  static bool CheckExpressionUnlocked(std::string_view /*id*/, int /*playerNum*/) { return true; }
  const Value& GetExpressionData() const { return expressionsList; }
  int GetExpressionId(std::string_view animId) const;
};

/// A tip, and the task that it helps with.
struct zvTipProfile {
  std::string tip;
  std::string check;
};

/// The phone's tips: the next one follows the player's progress.
class zvTipsLibrary : public Component {
  ZV_TYPE(zvTipsLibrary, Component);

 public:
  static constexpr std::string_view kNotFound = "tip Not Found :P";

  bool isInited = false;
  Value tipsList = Value::MakeArray();
  OrderedMap<std::string, zvTipProfile> tips;
  std::string currentTask = "sewer";
  Value extraTipsList = Value::MakeArray();
  List<zvTipProfile> extraTips;

  static Ref<zvTipsLibrary> GetInstance();
  void init();
  void LoadTips();
  static bool CheckTipUnlocked(std::string_view /*id*/, int /*playerNum*/) { return true; }
  void CheckTask();
  /// A text element of the tip for the current task.
  Value GetNextTip();
  /// A text element of a tip drawn at random.
  Value GetExtraTip();
};

}  // namespace game
