#pragma once
// A label that shows the localisation table's text of its key, and an image that shows the
// edition's own picture of its kind. Both are named in a prefab's `components` list, with their
// settings as the item's properties: `key` and `isUpperCase` on the label, `spriteType` (the
// type's number or name) on the image. Main thread only.

#include <cstdint>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/widgets/KeyedText.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace Vorl::Shell {

class LocalizationData;

class LocalizeText : public engine::Component, public Widgets::IKeyedText {
 public:
  // Set in the template.
  std::string key;

  void SetKey(const std::string& newKey) override;
  // The text of the key (the label's own text when the key is missing), upper-cased when asked.
  void UpdateText();
  bool isUpperCase() const { return _isUpperCase; }
  void SetUpperCase(bool upperCase) { _isUpperCase = upperCase; }

  // The asset editor's command "Fix key": the key in the table's lower-case form.
  static constexpr const char* FixKeyCommand = "Fix key";
  void FixKey() { key = FixedKey(key); }
  // The table's lower-case key form of a camel-case key: myKey2 -> my_key_2.
  static std::string FixedKey(const std::string& camelCase);

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  bool _isUpperCase = false;
  // The label's text; this engine's text draws plain and rich text alike, so one handle serves
  // both label kinds.
  engine::Text* _text = nullptr;
  // The table this label listens to, so a replaced table is never asked to drop a foreign entry.
  LocalizationData* _subscribedTo = nullptr;
  uint64_t _registration = 0;
};

enum class SpriteRegionalType { None = 0, VorlLogo = 1, BackgroundMeta = 2, LoaderBg = 3, LoaderFill = 4 };

// The edition's pictures, read from the data asset "SpriteRegionalHolder"
// (Settings/SpriteRegionalHolder.json: {"VorlLogo": "<sprite>", ...}).
struct SpriteRegionalHolder {
  std::string VorlLogo;
  std::string BackgroundMeta;
  std::string LoaderBg;
  std::string LoaderFill;

  const std::string& Of(SpriteRegionalType type) const;
  // False when the asset is missing or does not read.
  static bool Load(SpriteRegionalHolder& out);
};

class SpriteRegionalReplacer : public engine::Component {
 public:
  SpriteRegionalType spriteType() const { return _spriteType; }
  void SetSpriteType(SpriteRegionalType type) { _spriteType = type; }
  void SetRegionalImage();

  static std::string TypeName(SpriteRegionalType type);

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  SpriteRegionalType _spriteType = SpriteRegionalType::None;
  engine::Image* _targetImage = nullptr;
};

}  // namespace Vorl::Shell
