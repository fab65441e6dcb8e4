/*
 * Shows, hides and fills hint popups: plain text, text with one button, and a set of generated
 * buttons. The show and init methods bind their parts on demand, so they can be called on an
 * object that has not woken yet. Plain hints go through SetActive, which prefers an appear
 * controller over switching the object itself; the button hints switch their object directly.
 * Generated buttons are taken from a pool on first show and handed back on destruction.
 */
#include "ui/widgets/lists/HintWithText.h"

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ObjectPool.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

void HintWithText::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

CanvasGroupAppearController* HintWithText::AppearController() {
  // The flag, not the pointers, marks the search as done, because either component may be absent.
  // One added after the first call is not found.
  if (!_lookedUp) {
    _lookedUp = true;
    _appearControllerRef = sceneObject()->FindComponent<CanvasGroupAppearController>();
    _animatorRef = sceneObject()->FindComponent<engine::Animator>();
  }
  return _appearControllerRef;
}

engine::Animator* HintWithText::AnimatorRef() {
  AppearController();
  return _animatorRef;
}

void HintWithText::Show(const std::string& text, bool isPlayAnim) {
  // A hint that starts hidden has not woken yet: its text is found on first use.
  if (!_text) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_text) _text->SetText(text);
  // While the controller is animating, only the text changes; visibility and animator stay as they
  // are.
  if (auto* appear = AppearController(); appear && appear->isAnimating()) return;
  SetActive(true);
  if (auto* animator = AnimatorRef()) {
    // Setting a flag that is already true gives the animator no change to react to, so a repeated
    // show fires the trigger. The flag has to be read before it is overwritten.
    if (animator->GetBool("isAnim")) animator->SetTrigger("isAnimTrigger");
    animator->SetBool("isAnim", isPlayAnim);
  }
}

void HintWithText::SetActive(bool value) {
  if (auto* appear = AppearController()) appear->SetVisible(value);
  else sceneObject()->SetActive(value);
}

void HintWithAutoHide::Update() {
  // The pointer position is not checked, so a press on the hint itself hides it too.
  if (engine::Input::GetPointerDown()) SetActive(false);
}

void HintWithButton::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_canvas) _canvas = engine::RectTransform::Of(sceneObject());
  engine::Button* button = _button;
  if (!button) button = sceneObject()->FindComponent<engine::Button>();
  if (!button) return;
  auto self = weak<HintWithButton>();
  // The listener looks up the stored action at press time, so Init can replace the action without
  // adding another listener.
  button->onClick.AddListener([self] {
    if (auto* h = self.get()) h->OnButtonPressed();
  });
}

void HintWithButton::Init(const std::string& text, std::function<void()> onButtonPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_canvas) _canvas = engine::RectTransform::Of(sceneObject());
  if (_hintText) _hintText->SetText(text);
  _onButtonPressed = std::move(onButtonPressed);
  // The top layer is the one drawn above every screen and dialog.
  const int layer = engine::Ui::NameToLayer(LAYER);
  if (_canvas) _canvas->SetLayer(layer >= 0 ? layer : engine::Ui::kTopUILayer);
}

void HintWithButton::SwitchState() { sceneObject()->SetActive(!sceneObject()->isActive()); }

void HintWithButton::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
  // Hiding comes after the action, so an action that shows this hint again is overruled.
  sceneObject()->SetActive(false);
}

void HintWithButtons::OnCreated() { TakeButtonsContainer(); }

void HintWithButtons::TakeButtonsContainer() {
  if (_buttonsContainer) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _buttonsContainer = _buttonsContainerPart ? _buttonsContainerPart.get() : sceneObject();
}

void HintWithButtons::Show(std::function<void(int)> onButtonPressed, bool isExtended) {
  TakeButtonsContainer();
  // Only the Show that creates the buttons uses its arguments; later ones reuse those buttons with
  // their first action and texts.
  if (_createdButtons.empty()) CreateButtons(onButtonPressed, isExtended);
  sceneObject()->SetActive(true);
}

void HintWithButtons::Hide() { sceneObject()->SetActive(false); }

void HintWithButtons::CreateButtons(const std::function<void(int)>& onButtonPressed, bool isExtended) {
  if (!_buttonTemplate)
    if (engine::SceneObject* t = engine::Prefabs::FindTemplate(sceneObject(), "_buttonTemplate"))
      _buttonTemplate = t->FindComponent<ButtonWithIdSpriteAndText>();
  if (!_buttonTemplate) return;
  for (HintButtonSettings& settings : _buttonSettings) {
    // An extended hint whose setting has an empty override key still uses textLocKey.
    const std::string& key = isExtended && !settings.overrideKey.empty() ? settings.overrideKey : settings.textLocKey;
    auto* button = Vorl::Utils::Pooling::ObjectPool::Take(_buttonTemplate, _buttonsContainer);
    if (!button) continue;
    button->Init(settings.buttonId, Vorl::LocalizationData::instance().GetString(key, settings.defaultText.empty() ? "Button text" : settings.defaultText), settings.buttonIcon,
                 onButtonPressed);
    button->sceneObject()->SetActive(true);
    _createdButtons.push_back(button);
  }
}

void HintWithButtons::OnDestroying() {
  // A button may have been destroyed before the hint, so it is checked before it goes back to the
  // pool.
  for (ButtonWithIdSpriteAndText* button : _createdButtons)
    if (button && !button->isDestroyed()) Vorl::Utils::Pooling::ObjectPool::ReturnOrDestroy(button->sceneObject());
  _createdButtons.clear();
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kHintWithTextRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<HintWithText>("HintWithText");
  engine::ComponentRegistry::Register<HintWithAutoHide>("HintWithAutoHide");
  engine::ComponentRegistry::Register<HintWithButton>("HintWithButton");
  engine::ComponentRegistry::Register<HintWithButtons>("HintWithButtons");
  return true;
}();
}  // namespace
