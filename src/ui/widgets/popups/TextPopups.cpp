/*
 * Shows text bubbles on top of PopupWithArrow, which does the showing and hiding itself.
 * PopupWithText::Show lifts the bubble if asked, sets the text, shows it and stores the hide
 * callback; Hide undoes the lift, reports and then hides. The coloured, titled and button variants
 * prepare their own parts and then go through that same Show. PopupWithImage is no bubble itself
 * but passes its calls on to one found among its children.
 */
#include "ui/widgets/popups/TextPopups.h"

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {
namespace {
// Looked up anew on each call, and callers check for null, so the bubbles also work in a scene
// without a manager.
Vorl::UI::UIManager* TextPopupsManager() { return engine::Scene::FindFirstOfType<Vorl::UI::UIManager>(true); }
}  // namespace

void PopupWithText::OnCreated() {
  PopupWithArrow::OnCreated();
  TakeDescription();
}

// "_description" goes before "_text" when a template has both. A text already set is kept, so
// calling this again does no harm.
void PopupWithText::TakeDescription() {
  if (!_description) _description = _descriptionPart ? _descriptionPart.get() : _textPart.get();
}

void PopupWithText::Show(engine::Rect point, const engine::Markup& text, bool showTop, bool isShowFromBottom,
                         std::function<void()> onHideCallback) {
  if (showTop)
    if (auto* manager = TextPopupsManager()) {
      manager->BringUIToTop(sceneObject(), true, true, true);
      // Set only when a manager really lifted the bubble, so that PullBack undoes nothing that was
      // not done.
      _lifted = true;
    }
  // Set before the bubble is shown, so that it does not appear with the text of its previous use.
  UpdateText(text);
  PopupWithArrow::Show(point, isShowFromBottom);
  // Stored last: should the base Show call Hide, the report would still go to the previous caller.
  // An empty callback replaces the old one too, so nobody is told by mistake.
  _onHideCallBack = std::move(onHideCallback);
}

void PopupWithText::UpdateText(const engine::Markup& text) {
  // A bubble that starts hidden has not woken yet when its first text arrives.
  if (!_description) {
    BindDeclaredParts(engine::TemplateParts(sceneObject()));
    TakeDescription();
  }
  if (_description) _description->SetMarkup(text);
}

// The flag is cleared even when the manager is gone, which makes a second call do nothing.
void PopupWithText::PullBack() {
  if (_lifted)
    if (auto* manager = TextPopupsManager()) manager->PullUIBack(sceneObject());
  _lifted = false;
}

void PopupWithText::Hide() {
  PullBack();
  // Kept: a bubble hidden again before its next show reports again.
  if (_onHideCallBack) {
    // Called through a copy, because the callback may show this bubble again and so replace
    // _onHideCallBack while it is still running.
    auto callback = _onHideCallBack;
    callback();
  }
  PopupWithArrow::Hide();
}

void PopupColorWithText::Show(engine::Rect point, const engine::Markup& text, PopupColor color, bool showTop,
                              std::function<void()> onHideCallback) {
  engine::Image* arrow = _arrow ? _arrow->sceneObject()->FindComponent<engine::Image>() : nullptr;
  // Back and arrow take the same colour so that they read as one shape; each part may be missing.
  auto paint = [&](engine::Color back, engine::Color ink) {
    if (_bg) _bg->SetColor(back);
    if (arrow) arrow->SetColor(back);
    if (_description) _description->SetColor(ink);
  };
  // The literals are well-formed hex colours, so the parsed results are used without a check.
  if (color == PopupColor::black) paint(*engine::Color::ParseHtml("#243B48"), engine::Color::white());
  else if (color == PopupColor::white) paint(engine::Color::white(), *engine::Color::ParseHtml("#323232"));
  PopupWithText::Show(point, text, showTop, false, std::move(onHideCallback));
}

void PopupWithImage::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Searches again on each call until a bubble is found, then keeps the pointer.
PopupWithText* PopupWithImage::hint() {
  if (!_hint) _hint = sceneObject()->FindComponentInChildren<PopupWithText>(true);
  return _hint;
}

void PopupWithImage::Show(engine::Rect point, const std::string& sprite, const engine::Markup& text, bool showTop,
                          bool isShowFromBottom, std::function<void()> onHideCallback) {
  // Without a bubble below, the picture still changes but the callback is not kept.
  if (hint()) _hint->Show(point, text, showTop, isShowFromBottom, std::move(onHideCallback));
  if (_image) _image->SetSprite(sprite);
}

void PopupWithImage::UpdateText(const engine::Markup& text) {
  if (hint()) _hint->UpdateText(text);
}

// Hides the bubble only; the picture stays.
void PopupWithImage::Hide() {
  if (hint()) _hint->Hide();
}

void PopupWithButton::Show(engine::Rect point, const engine::Markup& text, std::function<void()> onButtonPressed,
                           std::function<void()> onHide) {
  _onButtonPressed = std::move(onButtonPressed);
  // The object is made active before the base Show. This variant never asks for the top layer.
  sceneObject()->SetActive(true);
  PopupWithText::Show(point, text, false, false, std::move(onHide));
}

void PopupWithButton::OnButtonPressed() {
  // The button's action runs before Hide, so the caller hears of the press first and of the hiding
  // second.
  if (_onButtonPressed) _onButtonPressed();
  Hide();
}

void PopupWithTextAndTitle::OnCreated() {
  PopupWithText::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PopupWithTextAndTitle::Show(engine::Rect point, const std::string& title, const engine::Markup& text, bool showTop,
                                 std::function<void()> onHideCallback) {
  // A bubble that starts hidden has not woken yet when its first title arrives.
  if (!_title) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_title) _title->SetText(title);
  PopupWithText::Show(point, text, showTop, false, std::move(onHideCallback));
}

}  // namespace Vorl::Widgets

namespace {
// Registers the bubble types by name during static initialisation; nothing reads the constant
// itself.
[[maybe_unused]] const bool kTextPopupsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<PopupWithText>("PopupWithText");
  engine::ComponentRegistry::Register<PopupWithTextWithoutAutoHide>("PopupWithTextWithoutAutoHide");
  engine::ComponentRegistry::Register<PopupWithButton>("PopupWithButton");
  engine::ComponentRegistry::Register<PopupWithTextAndTitle>("PopupWithTextAndTitle");
  engine::ComponentRegistry::Register<PopupColorWithText>("PopupColorWithText");
  engine::ComponentRegistry::Register<PopupWithImage>("PopupWithImage");
  return true;
}();
}  // namespace
