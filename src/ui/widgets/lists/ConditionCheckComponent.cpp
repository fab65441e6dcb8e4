#include "ui/widgets/lists/ConditionCheckComponent.h"

#include "core/utils/log/Logg.h"
#include "engine/media/ContentGroups.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

namespace {
// A look the prefab gives its row: "<prefix>Icon" (a sprite, "emoji:..." or empty for none),
// "<prefix>Color" (the background), "<prefix>TextColor" and "<prefix>IconColor"; none when the
// prefab names no icon for it.
std::shared_ptr<ConditionCheckComponentData> LookOfTemplate(const engine::SceneObject* object, const std::string& prefix) {
  const auto icon = engine::TemplateValue(object, prefix + "Icon");
  if (!icon) return nullptr;
  auto look = std::make_shared<ConditionCheckComponentData>();
  auto color = [&](const char* name, engine::Color& into) {
    if (auto value = engine::TemplateValue(object, prefix + name))
      if (auto parsed = engine::Color::ParseHtml(*value)) into = *parsed;
  };
  color("Color", look->backgroundColor);
  color("TextColor", look->textColor);
  color("IconColor", look->iconColor);
  if (!icon->empty()) look->iconSprite.SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{prefix, *icon}));
  return look;
}
}  // namespace

void ConditionCheckComponentBase::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_successData) _successData = LookOfTemplate(sceneObject(), "success");
  if (!_unSuccessData) _unSuccessData = LookOfTemplate(sceneObject(), "unSuccess");
}

void ConditionCheckComponentBase::Initialize(bool isSuccess) {
  // A row that starts hidden has not woken yet: its parts are found on first use.
  ConditionCheckComponentBase::OnCreated();
  _look = (isSuccess ? _successData : _unSuccessData).get();
  if (!_look) return;
  if (_background) _background->SetColor(_look->backgroundColor);
  // A look without a picture shows none, so a row shown met and then unmet loses its mark.
  if (_icon && _look->iconSprite.path().empty() && !_look->iconSprite.sprite()) _icon->SetSprite("");
  else ShowSprite(_icon, _look->iconSprite);
  if (_icon) _icon->SetColor(_look->iconColor);
}

void ConditionCheckComponent::OnCreated() {
  // The base binds this row's text with its own parts.
  ConditionCheckComponentBase::OnCreated();
}

void ConditionCheckComponent::Initialize(const std::string& text, bool isCompleted) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ConditionCheckComponentBase::Initialize(isCompleted);
  if (!_text) return;
  _text->SetText(text);
  if (_look) _text->SetColor(_look->textColor);
}

void ConditionCheckTextsComponent::OnCreated() {
  ConditionCheckComponentBase::OnCreated();
  if (!_texts.empty()) return;
  // The prefab names its fields _text0, _text1, ... in order.
  for (int i = 0;; ++i) {
    engine::Text* text = nullptr;
    BindPart(text, sceneObject(), "_text" + std::to_string(i));
    if (!text) break;
    _texts.push_back(text);
  }
}

void ConditionCheckTextsComponent::Initialize(const std::vector<std::string>& texts, bool isCompleted) {
  ConditionCheckTextsComponent::OnCreated();
  ConditionCheckComponentBase::Initialize(isCompleted);
  if (texts.size() > _texts.size())
    Vorl::Logg::LogError("Texts count is less than texts count in the list. Texts count: " + std::to_string(_texts.size()) +
                         ", texts count in the list: " + std::to_string(texts.size()));
  for (size_t i = 0; i < texts.size() && i < _texts.size(); ++i) {
    if (!_texts[i]) continue;
    _texts[i]->SetText(texts[i]);
    if (_look) _texts[i]->SetColor(_look->textColor);
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kConditionCheckComponentRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<ConditionCheckComponent>("ConditionCheckComponent");
  engine::ComponentRegistry::Register<ConditionCheckTextsComponent>("ConditionCheckTextsComponent");
  return true;
}();
}  // namespace
