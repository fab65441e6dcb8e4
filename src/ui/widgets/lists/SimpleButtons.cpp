/*
 * Implements small buttons that pass a press on to a stored callback together with an id or index.
 * OnCreated binds the parts and, for buttons that listen to their own click, adds one listener;
 * Init then supplies the id, the content and the callback, and may be called again to replace
 * them. The marked button with a caption instead wraps an inner ButtonWithText and receives its
 * presses through that button's callback.
 */
#include "ui/widgets/lists/SimpleButtons.h"

#include "engine/media/ContentGroups.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

namespace Vorl::Widgets {

void ShowSprite(engine::Image* image, SpriteRef& sprite) {
  if (!image) return;
  // A reference without a sprite leaves the image showing what it showed before.
  if (auto s = sprite.sprite()) image->SetSprite(s->source);
}

void OnClickOf(engine::Component* owner, std::function<void()> pressed) {
  auto* button = owner->sceneObject()->FindComponent<engine::Button>();
  if (!button) return;
  // This adds to the existing listeners and replaces none, so calling it twice for one owner would
  // report each click twice. That is why the components call it from OnCreated and not from Init.
  button->onClick.AddListener(std::move(pressed));
}

namespace {
// A click forwarded to a component's press step, dropped once the component is gone.
template <class T>
void ForwardClicks(T* owner) {
  // The click listener captures a weak handle in place of the raw owner, which might be gone when
  // the click arrives.
  auto self = owner->template weak<T>();
  OnClickOf(owner, [self] {
    if (T* t = self.get()) t->OnButtonPressed();
  });
}
}  // namespace

void ButtonWithText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ForwardClicks(this);
}

void ButtonWithText::Init(int buttonId, const std::string& text, std::function<void(int)> onButtonPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _buttonId = buttonId;
  // The click listener reads this member at press time, so a later Init redirects presses without
  // touching the button's listeners.
  _onButtonPressed = std::move(onButtonPressed);
  if (_text) _text->SetText(text);
}

void ButtonWithText::OnButtonPressed() {
  // Calling an empty std::function throws, so a press before Init, or after an Init with no
  // callback, is ignored.
  if (_onButtonPressed) _onButtonPressed(_buttonId);
}

void ButtonWithIdSpriteAndText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ForwardClicks(this);
}

void ButtonWithIdSpriteAndText::Init(int buttonId, const std::string& text, SpriteRef sprite,
                                     std::function<void(int)> onButtonPressed) {
  // A button that starts hidden (or a copy of a template) has not woken yet: its parts are found
  // on first use, here and in the components below.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _buttonId = buttonId;
  _onButtonPressed = std::move(onButtonPressed);
  if (_text) _text->SetText(text);
  ShowSprite(_image, sprite);
}

void ButtonWithIdSpriteAndText::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed(_buttonId);
}

void SelectableButton::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ForwardClicks(this);
}

void SelectableButton::Init(int buttonId, std::function<void(int, bool)> onButtonPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _buttonId = buttonId;
  _onButtonPressed = std::move(onButtonPressed);
  if (_selectableItem) _selectableItem->SetActive(false);
}

void SelectableButton::SetSelected(bool isSelected) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The mark is optional; the flag below is stored even without one, so presses keep alternating.
  if (_selectableItem) _selectableItem->SetActive(isSelected);
  _isSelected = isSelected;
}

void SelectableButton::OnButtonPressed() {
  // The flip comes before the report, so the callback gets the new state: a first press from
  // unselected reports (id, true), the next (id, false).
  SetSelected(!_isSelected);
  if (_onButtonPressed) _onButtonPressed(_buttonId, _isSelected);
}

// No click is forwarded here, because the inner button listens for it and reports through the
// callback set in Init.
void SelectableButtonWithIdAndText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_buttonWithIdAndText) _buttonWithIdAndText = sceneObject()->FindComponentInChildren<ButtonWithText>(true);
}

void SelectableButtonWithIdAndText::Init(int buttonId, const std::string& text, std::function<void(int)> onButtonPressed) {
  // Components of inner objects are added after this one wakes: found on first use.
  if (!_buttonWithIdAndText) _buttonWithIdAndText = sceneObject()->FindComponentInChildren<ButtonWithText>(true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Clears the mark before the check for the inner button, so a reused button starts unmarked even
  // if it has no caption button.
  SetSelected(false);
  _onButtonPressed = std::move(onButtonPressed);
  if (!_buttonWithIdAndText) return;
  // The inner button stores this callback, so it refers back to its wrapper weakly.
  auto self = weak<SelectableButtonWithIdAndText>();
  _buttonWithIdAndText->Init(buttonId, text, [self](int id) {
    if (auto* s = self.get()) s->OnButtonPressed(id);
  });
}

void SelectableButtonWithIdAndText::SetSelected(bool isSelected) {
  if (_selectableItem) _selectableItem->SetActive(isSelected);
}

void SelectableButtonWithIdAndText::OnButtonPressed(int buttonId) {
  // A press sets the mark and does not flip it: pressing a marked button leaves it marked and
  // reports its id again. Marking first also lets the callback clear or change marks afterwards.
  SetSelected(true);
  if (_onButtonPressed) _onButtonPressed(buttonId);
}

void FaqCategoryComponent::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ForwardClicks(this);
}

void FaqCategoryComponent::Init(int idx, const std::string& text, std::function<void(int)> onButtonPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The index is stored for the press to report; it does not affect the caption.
  _index = idx;
  _onButtonPressed = std::move(onButtonPressed);
  if (_buttonText) _buttonText->SetText(text);
}

void FaqCategoryComponent::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed(_index);
}

}  // namespace Vorl::Widgets

namespace {
// Runs the registrations during static initialization; the constant itself is not read.
[[maybe_unused]] const bool kSimpleButtonsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<ButtonWithText>("ButtonWithText");
  engine::ComponentRegistry::Register<ButtonWithIdSpriteAndText>("ButtonWithIdSpriteAndText");
  engine::ComponentRegistry::Register<SelectableButton>("SelectableButton");
  engine::ComponentRegistry::Register<SelectableButtonWithIdAndText>("SelectableButtonWithIdAndText");
  engine::ComponentRegistry::Register<FaqCategoryComponent>("FaqCategoryComponent");
  return true;
}();
}  // namespace
