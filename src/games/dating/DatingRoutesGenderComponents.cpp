/*
 * Gives layout elements the look that fits the player, choosing colours, gradients, pictures or
 * visibility. Most components act from their creation hook: they take settings from the layout
 * where code has set none, ask DatingRoutesIsForWoman and change the element found on their own
 * object. The colour painters can also run earlier, when their target is asked for, and a dirty
 * flag keeps the two paths from painting twice. DatingSimImageOverrider waits for a call to
 * Initialize after its creation.
 */
#include "games/dating/DatingRoutesGenderComponents.h"

#include "core/utils/ui/FollowTransform.h"
#include "core/utils/common/AppUtils.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/Editions.h"
#include "data/config/GameConfig.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "net/records/SaveTheGirlRecords.h"

namespace Vorl {

namespace {

// A setting of the layout into `field` unless code set it.
void DatingGenderSetting(engine::SceneObject* object, const char* name, std::string& field) {
  // A value set by code before this runs wins over the layout; a setting the layout lacks leaves
  // the field empty, which callers take as no picture.
  if (field.empty())
    if (auto authored = engine::TemplateValue(object, name)) field = *authored;
}

}  // namespace

// Splits at the first comma: in "#aabbcc,#ddeeff" it is at index 7, so the colours are characters
// 0 to 6 and the rest from index 8. Alpha gets its own keys at the same ends, 0 and 1.
std::optional<engine::Gradient> DatingRoutesGradientOf(const std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto from = engine::Color::ParseHtml(text.substr(0, comma));
  const auto to = engine::Color::ParseHtml(text.substr(comma + 1));
  if (!from || !to) return std::nullopt;
  engine::Gradient gradient;
  gradient.colorKeys = {{*from, 0.f}, {*to, 1.f}};
  gradient.alphaKeys = {{from->a, 0.f}, {to->a, 1.f}};
  return gradient;
}

// Without a record the answer is false, so callers fall back to the men's look.
bool DatingRoutesIsForWoman() {
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::DatingRoutesConfig>();
  return record && record->isForWoman;
}

template <class Element>
void DatingRoutesGenderColorPainter<Element>::OnCreated() {
  if (!_colorForWomen)
    if (auto authored = engine::TemplateValue(sceneObject(), "colorForWomen")) _colorForWomen = engine::Color::ParseHtml(*authored);
  if (_isDirty) UpdateColor();
}

template <class Element>
void DatingRoutesGenderColorPainter<Element>::UpdateColor() {
  // The slot is a reference to the subclass's own pointer, so this assignment fills the field that
  // target() returns.
  Element*& element = targetSlot();
  element = sceneObject()->template FindComponent<Element>();
  // Cleared before the null check, so target() does not search again on an object without the
  // element and gives null.
  _isDirty = false;
  if (!element) return;
  // Must be read before SetColor, or the women's colour would be stored as the men's.
  _colorForMen = element->color();
  element->SetColor(DatingRoutesIsForWoman() && _colorForWomen ? *_colorForWomen : _colorForMen);
}

template <class Element>
Element* DatingRoutesGenderColorPainter<Element>::target() {
  if (_isDirty) UpdateColor();
  return targetSlot();
}

// The member bodies are in this source file, so both element types are instantiated here for other
// files to link against.
template class DatingRoutesGenderColorPainter<engine::Image>;
template class DatingRoutesGenderColorPainter<engine::Text>;

// The painters are asked for their target just for the side effect of painting; the colour
// returned is read from the graphic afterwards. A null graphic gives white.
engine::Color DatingRoutesGenderColor(engine::Graphic* graphic) {
  if (!graphic) return engine::Color::white();
  if (auto* painter = graphic->sceneObject()->FindComponent<DatingRoutesGenderImageColorPainter>()) painter->targetImage();
  if (auto* painter = graphic->sceneObject()->FindComponent<DatingRoutesGenderTextColorPainter>()) painter->targetText();
  return graphic->color();
}

void DatingRoutesGenderGradientColorPainter::Apply() {
  _target = sceneObject()->FindComponent<engine::UiGradient>();
  if (!_target) return;
  if (!_gradientForWomen)
    if (auto authored = engine::TemplateValue(sceneObject(), "gradientForWomen")) _gradientForWomen = DatingRoutesGradientOf(*authored);
  _gradientForMen = _target->effectGradient();
  _target->SetEffectGradient(DatingRoutesIsForWoman() && _gradientForWomen ? *_gradientForWomen : _gradientForMen);
}

void DatingRoutesGenderSpriteSelector::Apply() {
  DatingGenderSetting(sceneObject(), "spriteForMen", _spriteForMen);
  DatingGenderSetting(sceneObject(), "spriteForWomen", _spriteForWomen);
  engine::Image* image = sceneObject()->FindComponent<engine::Image>();
  const std::string& sprite = DatingRoutesIsForWoman() ? _spriteForWomen : _spriteForMen;
  // An element without the variant's picture keeps its own.
  if (image && !sprite.empty()) image->SetSprite(sprite);
}

// Works one way: for women players the active state is left as it was, not switched on.
void DatingRoutesGenderDisabler::Apply() {
  if (!DatingRoutesIsForWoman()) sceneObject()->SetActive(false);
}

void HintSpriteSelector::Apply() {
  engine::SceneObject* object = sceneObject();
  DatingGenderSetting(object, "spriteForMen", _spriteForMen);
  DatingGenderSetting(object, "spriteForWomen", _spriteForWomen);
  DatingGenderSetting(object, "spriteForStg", _spriteForStg);
  DatingGenderSetting(object, "spriteForCarrom", _spriteForCarrom);
  auto& modules = Config::ModulesConfig::instance();
  const auto miniGames = modules.GetModuleConfig<Config::MiniGamesConfig>();
  const Config::MiniGameData* carrom = miniGames ? miniGames->Find(Config::MiniGameTypes::carrom) : nullptr;
  // The first match below wins, and an empty setting does not fall through: with the story game on
  // and spriteForStg empty, the image keeps its picture even if spriteForMen is filled.
  const std::string* sprite = &_spriteForMen;
  if (modules.GetModuleEnabled<Config::SaveTheGirlConfig>()) sprite = &_spriteForStg;
  else if (carrom && carrom->gameData && carrom->gameData->dailyTasksInfo) sprite = &_spriteForCarrom;
  else if (DatingRoutesIsForWoman()) sprite = &_spriteForWomen;
  engine::Image* image = object->FindComponent<engine::Image>();
  if (image && !sprite->empty()) image->SetSprite(*sprite);
}

void DatingSimImageOverrider::OnCreated() {
  _targetImage = sceneObject()->FindComponent<engine::Image>();
  DatingGenderSetting(sceneObject(), "overrideSprite", _overrideSprite);
}

// Needs the image found by OnCreated, so an earlier call does nothing. A missing game
// configuration counts as the routes being off.
void DatingSimImageOverrider::Initialize() {
  if (!_targetImage || _overrideSprite.empty()) return;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (Config::IsEditionBundle(Config::Edition::Story, Utils::AppUtils::bundleName())) return;
  if (!config || !config->datingRoutesEnabled() || GameConfig::IsGameWithoutRuSocials()) return;
  _targetImage->SetSprite(_overrideSprite);
}

void DatingSimTutorialHand::SetActive(bool value) { sceneObject()->SetActive(value); }

// Reuses a follower already on the object, adds one otherwise, and caches it for later calls.
void DatingSimTutorialHand::SetFollowTransform(engine::RectTransform* followTransform) {
  if (!_followTransform) _followTransform = sceneObject()->FindComponent<Utils::FollowTransform>();
  if (!_followTransform) _followTransform = sceneObject()->MakeComponent<Utils::FollowTransform>();
  _followTransform->followTransform = followTransform;
}

engine::RectTransform* DatingSimTutorialHand::followTransform() const { return _followTransform ? _followTransform->followTransform : nullptr; }

void DatingSimTutorialHand::SetAnimatorVisible(bool value) {
  if (auto* animator = sceneObject()->FindComponentInChildren<engine::Animator>()) animator->SetBool(kVisibleParameter, value);
}

}  // namespace Vorl

namespace {
// Initialising this constant runs the registrations during static initialisation, without an
// explicit call; its value is not read, hence maybe_unused.
[[maybe_unused]] const bool kDatingRoutesGenderComponentsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderImageColorPainter>("DatingRoutesGenderImageColorPainter");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderTextColorPainter>("DatingRoutesGenderTextColorPainter");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderGradientColorPainter>("DatingRoutesGenderGradientColorPainter");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderSpriteSelector>("DatingRoutesGenderSpriteSelector");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderDisabler>("DatingRoutesGenderDisabler");
  engine::ComponentRegistry::Register<Vorl::DatingSimTutorialHand>("DatingSimTutorialHand");
  engine::ComponentRegistry::Register<Vorl::HintSpriteSelector>("HintSpriteSelector");
  engine::ComponentRegistry::Register<Vorl::DatingSimImageOverrider>("DatingSimImageOverrider");
  return true;
}();
}  // namespace
