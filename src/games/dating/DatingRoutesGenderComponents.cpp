#include "games/dating/DatingRoutesGenderComponents.h"

#include "core/utils/ui/FollowTransform.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

namespace {

// "#aabbcc,#ddeeff": a gradient from the first colour to the second; none when a colour is unreadable.
std::optional<engine::Gradient> DatingGenderGradientOf(const std::string& text) {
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

}  // namespace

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
  _target = sceneObject()->FindComponent<Element>();
  _isDirty = false;
  if (!_target) return;
  _colorForMen = _target->color();
  _target->SetColor(DatingRoutesIsForWoman() && _colorForWomen ? *_colorForWomen : _colorForMen);
}

template <class Element>
Element* DatingRoutesGenderColorPainter<Element>::target() {
  if (_isDirty) UpdateColor();
  return _target;
}

template class DatingRoutesGenderColorPainter<engine::Image>;
template class DatingRoutesGenderColorPainter<engine::Text>;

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
    if (auto authored = engine::TemplateValue(sceneObject(), "gradientForWomen")) _gradientForWomen = DatingGenderGradientOf(*authored);
  _gradientForMen = _target->effectGradient();
  _target->SetEffectGradient(DatingRoutesIsForWoman() && _gradientForWomen ? *_gradientForWomen : _gradientForMen);
}

void DatingRoutesGenderSpriteSelector::Apply() {
  if (spriteForMen.empty())
    if (auto authored = engine::TemplateValue(sceneObject(), "spriteForMen")) spriteForMen = *authored;
  if (spriteForWomen.empty())
    if (auto authored = engine::TemplateValue(sceneObject(), "spriteForWomen")) spriteForWomen = *authored;
  engine::Image* image = sceneObject()->FindComponent<engine::Image>();
  const std::string& sprite = DatingRoutesIsForWoman() ? spriteForWomen : spriteForMen;
  // An element without the variant's picture keeps its own.
  if (image && !sprite.empty()) image->SetSprite(sprite);
}

void DatingRoutesGenderDisabler::Apply() {
  if (!DatingRoutesIsForWoman()) sceneObject()->SetActive(false);
}

void DatingSimTutorialHand::SetActive(bool value) { sceneObject()->SetActive(value); }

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
[[maybe_unused]] const bool kDatingRoutesGenderComponentsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderImageColorPainter>("DatingRoutesGenderImageColorPainter");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderTextColorPainter>("DatingRoutesGenderTextColorPainter");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderGradientColorPainter>("DatingRoutesGenderGradientColorPainter");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderSpriteSelector>("DatingRoutesGenderSpriteSelector");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesGenderDisabler>("DatingRoutesGenderDisabler");
  engine::ComponentRegistry::Register<Vorl::DatingSimTutorialHand>("DatingSimTutorialHand");
  return true;
}();
}  // namespace
