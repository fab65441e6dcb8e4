/*
 * Drives two small parts of the messages screens: a text badge that hides when its text is empty,
 * and the banner shown while push notifications are off. The banner stores its owner's button
 * action and foreground handler, and listens for application pauses from the first SetOnForeground
 * until it is destroyed. Whether the banner is wanted and the permission dialog are free
 * functions, so the banner decides neither itself.
 */
#include "social/messages/DialogBadgeView.h"
#include "social/messages/PushDisabledView.h"

#include "social/SocialCollaborators.h"
#include "app/shell/PushNotifications.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "engine/loop/ApplicationState.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/MessagesViewHelpers.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

using MessagesViews::Shown;

void DialogBadgeView::BindParts() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The badge may be the component's own object.
  _badge = _badgePart ? _badgePart.get() : sceneObject();
}

void DialogBadgeView::Initialize(const std::string& badgeText) {
  BindParts();
  if (_badgeText) _badgeText->SetText(badgeText);
  // Text and visibility change together, so SetToDefault hides the badge simply by passing an
  // empty text.
  Shown(_badge, !badgeText.empty());
}

void DialogBadgeView::SetToDefault() { Initialize(""); }

bool DialogBadgeView::shown() const { return MessagesViews::IsShown(_badge); }

std::string DialogBadgeView::text() const { return _badgeText ? _badgeText->text() : std::string(); }

// The background follows the same rule as the badge: "New" shows both, an empty text hides both.
void DialogCustomizationView::Initialize(const std::string& badgeText) {
  DialogBadgeView::Initialize(badgeText);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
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

// ---- The push banner (the conversation list's and the conversation's)

namespace Vorl {

// The conversation list's and the conversation's views declare the banner as a part.
VORL_PART_BINDING(PushDisabledView);

void PushDisabledView::BindParts() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PushDisabledView::OnCreated() { BindParts(); }

void PushDisabledView::OnDestroying() {
  // The listener is registered with the application, not with this object, so it has to be removed
  // by its token. Clearing the handlers also releases whatever they captured.
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
  _pauseToken = 0;
  _onButtonPressed = nullptr;
  _onForeground = nullptr;
}

void PushDisabledView::Initialize(std::function<void()> onButtonPressed) {
  BindParts();
  _onButtonPressed = std::move(onButtonPressed);
}

void PushDisabledView::SetOnForeground(std::function<void()> onForeground) {
  _onForeground = std::move(onForeground);
  // One listener is enough, because it reads _onForeground when it fires; later calls only swap
  // the handler.
  if (_pauseToken) return;
  _pauseToken = engine::ApplicationState::AddPauseListener([self = weak<PushDisabledView>()](bool paused) {
    auto* v = self.get();
    // Only the change back from pause goes through. The weak reference covers a view that is
    // already gone, and an empty handler is skipped.
    if (!v || paused || !v->_onForeground) return;
    // A copy: the handler may set another one.
    auto handler = v->_onForeground;
    handler();
  });
}

void PushDisabledView::SetShown(bool shown) { MessagesViews::Shown(sceneObject(), shown); }

bool PushDisabledView::shown() const { return MessagesViews::IsShown(sceneObject()); }

void PushDisabledView::OnButtonPressed() {
  // A copy: the action may hide the banner or set a new one.
  if (auto action = _onButtonPressed) action();
}

// The banner needs both notifications that are not allowed and a messenger config that asks for
// the check. Missing collaborators or a missing config give false.
bool IsPushNotificationViewEnabled(const SocialCollaborators* game) {
  if (!game) return false;
  // Without the notifications service the answer comes from the static availability check instead.
  const bool allowed = game->pushNotifications ? game->pushNotifications->IsNotificationsAllowed()
                                               : Notifications::PushNotificationAvailability::ArePushNotificationsAvailable();
  if (allowed) return false;
  auto messenger = game->gameConfig ? game->gameConfig->messengerConfig() : nullptr;
  return messenger && messenger->isCheckPushNotifications;
}

void ShowPushPermissionDialog(int32_t unreadCount, std::function<void()> hideBanner) {
  // With no openers there is no dialog, and hideBanner is never handed on, so the banner stays as
  // it was.
  if (!UI::Openers::hasInstance()) return;
  UI::Dialogs::PushNotificationsSmallDialogParameters parameters;
  parameters.unreadMessageCount = unreadCount;
  parameters.onButtonPressed = std::move(hideBanner);
  UI::Openers::instance()->ShowDialogImmediately<UI::Dialogs::PushNotificationsSmallDialog>(std::any(parameters));
}

}  // namespace Vorl

namespace {
// Initialising this constant registers the banner, separately from the badge views above.
[[maybe_unused]] const bool kPushDisabledViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PushDisabledView>("PushDisabledView");
  return true;
}();
}  // namespace
