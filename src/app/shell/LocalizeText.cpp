/*
 * Puts localised text on labels and regional pictures on images, both driven by properties set in
 * the template. A label reads its key on creation, subscribes to the shared table when it starts,
 * and rewrites itself on each load event until it is destroyed. An image replacer resolves its
 * type on creation and, when first shown, looks up its sprite name in a JSON asset. The
 * registration at the end lets prefabs name both components.
 */
#include "app/shell/LocalizeText.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "engine/device/Unicode.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"

#include <fstream>
#include <sstream>

namespace Vorl::Shell {

// ---- LocalizeText

void LocalizeText::OnCreated() {
  _text = sceneObject()->FindComponent<engine::Text>();
  // The template's settings; code may still change them before the label starts.
  if (auto value = engine::TemplateValue(sceneObject(), "key")) key = *value;
  // Only the exact text true turns upper case on; another value such as True or 1 turns it off,
  // and no property keeps the default.
  if (auto value = engine::TemplateValue(sceneObject(), "isUpperCase")) _isUpperCase = *value == "true";
}

void LocalizeText::Start() {
  LocalizationData& table = LocalizationData::instance();
  _subscribedTo = &table;
  // The weak handle makes a late event do nothing once the label is gone.
  _registration = table.onLocalizationLoaded.Add([weak = weak<LocalizeText>()] {
    if (auto* self = weak.get()) self->UpdateText();
  });
  UpdateText();
}

void LocalizeText::OnDestroying() {
  // Compares addresses only, so a table replaced since Start is not dereferenced; a label that
  // never started stops at the null test and does not load the table.
  if (_subscribedTo && _subscribedTo == &LocalizationData::instance())
    _subscribedTo->onLocalizationLoaded.RemoveRegistration(_registration);
  _subscribedTo = nullptr;
  _registration = 0;
}

void LocalizeText::SetKey(const std::string& newKey) {
  key = newKey;
  UpdateText();
}

void LocalizeText::UpdateText() {
  if (!_text) {
    Logg::LogError("Haven't text component for localization in: " + sceneObject()->name());
    return;
  }
  // The label's current text is the fallback, so a missing key keeps the wording on screen.
  std::string text = LocalizationData::instance().GetString(key, _text->text());
  if (_isUpperCase) text = engine::Unicode::ToUpper(text);
  // Localised texts are our own, and some carry sprites or formatting.
  _text->SetMarkup(engine::Markup(text));
}

// Room12Title becomes _room_1_2_title: each capital and each digit gets its own underscore, even
// in first place. A second pass changes keys with digits, my_key_2 to my_key__2.
std::string LocalizeText::FixedKey(const std::string& camelCase) {
  std::string out;
  out.reserve(camelCase.size() + 8);
  // unsigned char keeps bytes of 0x80 and above in the range the cctype functions accept.
  for (unsigned char c : camelCase) {
    if (std::isupper(c)) {
      out += '_';
      out += static_cast<char>(std::tolower(c));
    } else if (std::isdigit(c)) {
      out += '_';
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// ---- Regional pictures

const std::string& SpriteRegionalHolder::Of(SpriteRegionalType type) const {
  static const std::string none;
  switch (type) {
    case SpriteRegionalType::VorlLogo: return VorlLogo;
    case SpriteRegionalType::BackgroundMeta: return BackgroundMeta;
    case SpriteRegionalType::LoaderBg: return LoaderBg;
    case SpriteRegionalType::LoaderFill: return LoaderFill;
    case SpriteRegionalType::None: break;
  }
  return none;
}

bool SpriteRegionalHolder::Load(SpriteRegionalHolder& out) {
  std::ifstream in(engine::Ui::assetsRoot() + "/Settings/SpriteRegionalHolder.json", std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed JSON yields a discarded value, which also fails the object
  // test.
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) return false;
  // A missing or non-string field keeps its old value in out and does not fail the load.
  auto read = [&](const char* name, std::string& field) {
    if (auto it = doc.find(name); it != doc.end() && it->is_string()) field = it->get<std::string>();
  };
  read("VorlLogo", out.VorlLogo);
  read("BackgroundMeta", out.BackgroundMeta);
  read("LoaderBg", out.LoaderBg);
  read("LoaderFill", out.LoaderFill);
  return true;
}

std::string SpriteRegionalReplacer::TypeName(SpriteRegionalType type) {
  switch (type) {
    case SpriteRegionalType::None: return "None";
    case SpriteRegionalType::VorlLogo: return "VorlLogo";
    case SpriteRegionalType::BackgroundMeta: return "BackgroundMeta";
    case SpriteRegionalType::LoaderBg: return "LoaderBg";
    case SpriteRegionalType::LoaderFill: return "LoaderFill";
  }
  return std::to_string(static_cast<int>(type));
}

void SpriteRegionalReplacer::OnCreated() {
  const auto value = engine::TemplateValue(sceneObject(), "spriteType");
  if (!value) return;
  // Counts on the enum running from 0 to LoaderFill without gaps; a type added after it needs a
  // new bound. Both 2 and BackgroundMeta select BackgroundMeta.
  for (int i = 0; i <= static_cast<int>(SpriteRegionalType::LoaderFill); ++i) {
    const auto type = static_cast<SpriteRegionalType>(i);
    if (*value == TypeName(type) || *value == std::to_string(i)) _spriteType = type;
  }
}

void SpriteRegionalReplacer::OnShown() {
  // Once an image is found, later shows do nothing, so a type changed afterwards needs a direct
  // SetRegionalImage call; without an image the next show tries again.
  if (_targetImage) return;
  _targetImage = sceneObject()->FindComponent<engine::Image>();
  SetRegionalImage();
}

void SpriteRegionalReplacer::SetRegionalImage() {
  if (_spriteType == SpriteRegionalType::None) {
    Logg::LogError("SpriteRegionalType not selected!");
    return;
  }
  SpriteRegionalHolder holder;
  if (!SpriteRegionalHolder::Load(holder)) {
    Logg::LogError("SpriteRegionalHolder not found!");
    return;
  }
  const std::string& sprite = holder.Of(_spriteType);
  if (sprite.empty() || !_targetImage) {
    Logg::LogError("Missing regional sprite for: " + TypeName(_spriteType));
    return;
  }
  _targetImage->SetSprite(sprite);
}

namespace {
// Prefabs name them in their components.
[[maybe_unused]] const bool kLocalizeTextRegistered = [] {
  // Runs during static initialisation; the test leaves an already registered name alone.
  if (!engine::ComponentRegistry::Has("LocalizeText")) engine::ComponentRegistry::Register<LocalizeText>("LocalizeText");
  if (!engine::ComponentRegistry::Has("SpriteRegionalReplacer"))
    engine::ComponentRegistry::Register<SpriteRegionalReplacer>("SpriteRegionalReplacer");
  return true;
}();
}  // namespace

}  // namespace Vorl::Shell
