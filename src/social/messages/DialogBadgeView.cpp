#include "social/messages/DialogBadgeView.h"

#include "engine/ui/UiElements.h"
#include "social/messages/MessagesViewHelpers.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

using MessagesViews::Shown;
using Widgets::BindPart;

void DialogBadgeView::BindParts() {
  if (_bound) return;
  _bound = true;
  BindPart(_badge, sceneObject(), "_badge");
  // The badge may be the component's own object.
  if (!_badge) _badge = sceneObject();
  BindPart(_badgeText, sceneObject(), "_badgeText");
}

void DialogBadgeView::Initialize(const std::string& badgeText) {
  BindParts();
  if (_badgeText) _badgeText->SetText(badgeText);
  Shown(_badge, !badgeText.empty());
}

void DialogBadgeView::SetToDefault() { Initialize(""); }

bool DialogBadgeView::shown() const { return MessagesViews::IsShown(_badge); }

std::string DialogBadgeView::text() const { return _badgeText ? _badgeText->text() : std::string(); }

void DialogCustomizationView::Initialize(const std::string& badgeText) {
  DialogBadgeView::Initialize(badgeText);
  BindPart(_background, sceneObject(), "_background");
  Shown(_background, !badgeText.empty());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kDialogBadgeViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DialogBadgeView>("DialogBadgeView");
  engine::ComponentRegistry::Register<Vorl::DialogCustomizationView>("DialogCustomizationView");
  return true;
}();
}  // namespace
