#pragma once

#include <map>

#include "game/prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// One letter of a sprite alphabet.
struct zvSpriteLetter {
  ZV_STRUCT(zvSpriteLetter);

  std::string letter;  ///< One character.
  Ref<Sprite> sprite;
  float widthFactor = 1;  ///< Its advance at draw scale 1.
};

/// Finds a letter's record in a list of sprite letters.
class TextSpriteOrganizor : public Component {
  ZV_TYPE(TextSpriteOrganizor, Component);

 public:
  List<zvSpriteLetter> spriteLetters;  ///< A later record of a letter replaces an earlier one.
  bool isInited = false;

  void BuildHash();
  void init();
  bool HasLetter(std::string_view letter);
  /// 0 for a letter without a record.
  float GetWidth(std::string_view letter);
  Ref<Sprite> GetSprite(std::string_view letter);
  void GenerateSpriteList() {}
  List<Ref<Sprite>> MakeSpriteList() { return {}; }

 private:
  const zvSpriteLetter* Find(std::string_view letter);

  std::optional<std::map<std::string, int, std::less<>>> _letterSet;
};

/// Answers each letter's sprite and width, through its organiser.
class TextSpriteManager : public Component {
  ZV_TYPE(TextSpriteManager, Component);

 public:
  Ref<TextSpriteOrganizor> spriteOrganizor;  ///< Its own object's, or a new one there, when empty.
  std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@%?+=',.";
  std::string spaceWidth = "n";  ///< The letter whose width a space takes.
  /// One a letter, read only by `GenerateSpriteList`: the widths drawn come from the organiser's records.
  std::string factors =
      "0.8|0.7|0.66|0.7|0.68|0.66|0.62|0.7|0.4|0.55|0.68|0.66|0.75|0.7|0.85|0.66|0.82|0.66|0.64|0.64|0.72|0.74|0.95|"
      "0.66|0.66|0.72|0.8|0.7|0.66|0.7|0.68|0.66|0.62|0.7|0.4|0.55|0.68|0.66|0.75|0.7|0.85|0.66|0.82|0.66|0.64|0.64|"
      "0.72|0.74|0.95|0.66|0.66|0.72|0.74|0.48|0.72|0.7|0.68|0.72|0.7|0.68|0.7|0.7|0.4|1|1|1|0.66|0.66|1|1|1";
  bool useFullWidth = false;

  Ref<Sprite> GetSprite(std::string_view letter);
  float GetWidth(std::string_view letter);
  float GetSpaceWidth() { return GetWidth(spaceWidth); }
  bool HasLetter(std::string_view letter);
  void init();
  /// The width factors, one a letter: 1 each with `useFullWidth`, and 1 for any that `factors` lacks.
  List<float> GenerateSpriteList();

 private:
  Ref<TextSpriteOrganizor> Organizor();
};

ZV_ENUM(ZVTextChunkAlign, CENTER, LEFT, RIGHT);

/// Lays a text out on one line in sprite letters, left to right: in the world, or as images on a canvas.
class TextDisplaySprites : public Component {
  ZV_TYPE(TextDisplaySprites, Component);

 public:
  ZVTextChunkAlign align = ZVTextChunkAlign::LEFT;
  std::string displayText = "text";
  float drawScale = 1;
  float kerning = 0;  ///< Extra advance after every character.
  Ref<TextSpriteManager> textSpriteManager;
  int sortOrder = 0;  ///< Of the letters in the world.
  bool drawOnAwake = false;
  Color startColor = kWhite;
  Ref<Material> textMaterial;
  bool isUI = false;  ///< Images on a canvas instead of sprites in the world.
  Ref<SceneObject> phrase;
  Ref<SceneObject> phraseUI;
  std::string drawnText;
  float totalPhraseWidth = 0;

  /// A character that the letters lack is drawn as a space.
  void DrawText(std::string_view text);
  void ClearText();
  void SetTextManager(const Ref<TextSpriteManager>& manager);
  /// Also the colour of what is drawn later.
  void SetSpriteColor(const Color& color);
  float GetPhraseWidth() const { return totalPhraseWidth; }
  List<Ref<SpriteRenderer>> GetSprites() const;
  List<Ref<Image>> GetSpritesUI() const;
  void init() { ClearText(); }
  void DrawTextEditor(std::string_view text) { DrawText(text); }
  void ClearTextEditor() { ClearText(); }
  float getSpaceWidth() const { return 1; }
  float GetWordWidth() const { return 1; }

 protected:
  void Created() override;
  void Started() override;

 private:
  void FindPhrases();
  /// The advance of a character at the draw scale, and whether it is drawn.
  std::pair<float, bool> Advance(std::string_view character);
  void DrawInWorld();
  void DrawOnCanvas();
};

}  // namespace game
