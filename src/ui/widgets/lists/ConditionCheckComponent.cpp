#include "ui/widgets/lists/ConditionCheckComponent.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

void ConditionCheckComponentBase::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ConditionCheckComponentBase::Initialize(bool isSuccess) {
  // A row that starts hidden has not woken yet: its parts are found on first use.
  ConditionCheckComponentBase::OnCreated();
  _look = (isSuccess ? _successData : _unSuccessData).get();
  if (!_look) return;
  if (_background) _background->SetColor(_look->backgroundColor);
  ShowSprite(_icon, _look->iconSprite);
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
