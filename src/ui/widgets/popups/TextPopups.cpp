#include "ui/widgets/popups/TextPopups.h"

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Widgets {
namespace {
Vorl::UI::UIManager* Manager() { return engine::Scene::FindObjectOfType<Vorl::UI::UIManager>(true); }
}  // namespace

void PopupWithText::Awake() {
  PopupWithArrow::Awake();
  BindPart(_description, gameObject(), "_description");
  if (!_description) BindPart(_description, gameObject(), "_text");
}

std::string PopupWithText::FormatWithPlayerText(const std::string& pattern, const std::string& playerText) {
  std::string out = pattern;
  const std::string safe = engine::Text::Escape(playerText);
  for (size_t at = out.find("{name}"); at != std::string::npos; at = out.find("{name}", at + safe.size())) out.replace(at, 6, safe);
  return out;
}

void PopupWithText::Show(engine::Rect point, const std::string& text, bool showTop, bool isShowFromBottom,
                         std::function<void()> onHideCallback) {
  if (showTop)
    if (auto* manager = Manager()) {
      manager->BringUIToTop(gameObject(), true, true, true);
      _lifted = true;
    }
  UpdateText(text);
  PopupWithArrow::Show(point, isShowFromBottom);
  _onHideCallBack = std::move(onHideCallback);
}

void PopupWithText::UpdateText(const std::string& text) {
  if (_description) _description->SetText(text);
}

void PopupWithText::Hide() {
  if (_lifted)
    if (auto* manager = Manager()) manager->PullUIBack(gameObject());
  _lifted = false;
  if (_onHideCallBack) _onHideCallBack();
  PopupWithArrow::Hide();
}

void PopupWithButton::Show(engine::Rect point, const std::string& text, std::function<void()> onButtonPressed,
                           std::function<void()> onHide) {
  _onButtonPressed = std::move(onButtonPressed);
  gameObject()->SetActive(true);
  PopupWithText::Show(point, text, false, false, std::move(onHide));
}

void PopupWithButton::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
  Hide();
}

void PopupWithTextAndTitle::Awake() {
  PopupWithText::Awake();
  BindPart(_title, gameObject(), "_title");
}

void PopupWithTextAndTitle::Show(engine::Rect point, const std::string& title, const std::string& text, bool showTop,
                                 std::function<void()> onHideCallback) {
  if (_title) _title->SetText(title);
  PopupWithText::Show(point, text, showTop, false, std::move(onHideCallback));
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<PopupWithText>("PopupWithText");
  engine::ComponentRegistry::Register<PopupWithTextWithoutAutoHide>("PopupWithTextWithoutAutoHide");
  engine::ComponentRegistry::Register<PopupWithButton>("PopupWithButton");
  engine::ComponentRegistry::Register<PopupWithTextAndTitle>("PopupWithTextAndTitle");
  return true;
}();
}  // namespace
