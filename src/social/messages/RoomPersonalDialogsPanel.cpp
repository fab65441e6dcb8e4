/*
 * Runs a sliding panel that switches between a conversation list and one partner's messenger. Init
 * wires a model to each of the two views and subscribes to notification taps and room-chat
 * mentions; it must run before Show has anything to fill. Show activates the object, sets its
 * size, slides it in and picks a view, while HidePanel slides it out and clears the pending
 * mention. The game and the chat are plain pointers paired with weak life tokens, which are
 * checked before later use. Callbacks reach the panel through a weak handle.
 */
#include "social/messages/RoomPersonalDialogsPanel.h"

#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "social/relations/RelationsService.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationBridge.h"
#include "ui/framework/RoomChatMentions.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/RoomDialogsListModel.h"
#include "social/messages/RoomPersonalMessengerModel.h"
#include "social/messages/RoomPersonalMessengerView.h"
#include "social/messages/RoomDialogsListView.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RoomDialogsListView);
VORL_PART_BINDING(RoomPersonalMessengerView);

using MessagesViews::Shown;

// Both are defined here, where the model types are complete; the header only declares them, and a
// unique_ptr needs the full type to destroy its object.
RoomPersonalDialogsPanel::RoomPersonalDialogsPanel() = default;
RoomPersonalDialogsPanel::~RoomPersonalDialogsPanel() = default;

void RoomPersonalDialogsPanel::OnCreated() {
  SlidingMenuPanelBaseInvert::OnCreated();
  // The panel starts hidden below its place, collapsed; its parts are bound at the first Init,
  // when the layout's children exist.
  _panelRect = engine::RectTransform::Of(sceneObject());
  // Only y changes: a panel 500 units high is placed at y = -500.
  if (_panelRect) _panelRect->SetAnchoredPosition({_panelRect->anchoredPosition().x, -_panelRect->height()});
  sceneObject()->SetActive(false);
}

void RoomPersonalDialogsPanel::BindParts() {
  // Init runs each time the room screen shows, and without this guard every run would add another
  // listener to the same buttons.
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  _panelRect = engine::RectTransform::Of(root);
  BindDeclaredParts(engine::TemplateParts(root));
  _closeField = _closeFieldPart;
  _mentionRect = engine::RectTransform::Of(_mentionAnimation);
  auto self = weak<RoomPersonalDialogsPanel>();
  // A missing object or one without a Button is skipped, so a layout may leave out any of these
  // controls.
  auto bind = [&](engine::SceneObject* object, void (RoomPersonalDialogsPanel::*handler)()) {
    engine::Button* button = object ? object->FindComponent<engine::Button>() : nullptr;
    if (button)
      button->onClick.AddListener([self, handler] {
        if (auto* p = self.get()) (p->*handler)();
      });
  };
  // Expand and collapse share one handler, which toggles _isExpanded; SetActualSize then shows the
  // button that fits the new state.
  bind(_expandBtn, &RoomPersonalDialogsPanel::OnExpandPressed);
  bind(_collapseBtn, &RoomPersonalDialogsPanel::OnExpandPressed);
  bind(_mentionAnimation, &RoomPersonalDialogsPanel::OnMentionPressed);
  // The close button is looked up below the ward panel's own object, not the root, so it needs a
  // separate parts holder.
  if (_wardPanel) _wardPanelParts.BindDeclaredParts(engine::TemplateParts(_wardPanel));
  if (engine::Button* button = _wardPanelParts._wardPanelCloseButton)
    button->onClick.AddListener([self] {
      if (auto* p = self.get()) p->SetWardPanelShown(false);
    });
}

void RoomPersonalDialogsPanel::Init(const SocialCollaborators* game, UI::IRoomChatMentions* chat, int relationServiceType) {
  BindParts();
  // This must come before the new game and chat are stored, because it releases the mention
  // registration and the notification receiver through the old pointers.
  UnsubscribeAll();
  _game = game;
  _gameAlive = game ? std::weak_ptr<char>(game->lifetime) : std::weak_ptr<char>();
  _messagesController = game ? game->messagesController : nullptr;
  _chat = chat;
  _chatAlive = chat ? chat->chatLife() : std::weak_ptr<void>();
  auto self = weak<RoomPersonalDialogsPanel>();
  if (_dialogsView) {
    // Replacing the model destroys the previous one, whose destructor calls Unsubscribe again and
    // finds the list already empty.
    _dialogs = std::make_unique<RoomDialogsListModel>(_dialogsView);
    // Without a game (the gallery) the list is the player state's as it stands.
    PlayerStats* stats = game ? game->playerStats : engine::Scene::FindFirstOfType<PlayerStats>(true);
    _dialogs->Init(game ? game->dialogsController : nullptr, stats, relationServiceType,
                   [self](const std::shared_ptr<ShortProfile>& profile, bool isWard) {
                     if (auto* p = self.get()) p->ShowMessenger(profile, isWard);
                   });
  }
  if (_wardPanel) {
    SetWardPanelShown(false);
    // The count of ward hints already shown is read from preferences, so the limit holds across
    // runs; with nothing stored it starts at 0.
    _wardPanelShownAmount = engine::Preferences::GetInt(kWardPanelShownKey, 0);
  }
  if (_messengerView) {
    _messenger = std::make_unique<RoomPersonalMessengerModel>(_messengerView);
    // The expanded state is passed on before Init, since the new model starts without it and
    // derives its message source from it.
    _messenger->SetExpand(_isExpanded);
    _messenger->Init(
        game, relationServiceType, [self] { if (auto* p = self.get()) p->ShowDialogs(); },
        [self](float height) { if (auto* p = self.get()) p->MoveMessengerByKeyboard(height); });
  }
  // The bridge keeps one receiver of message-notice taps: the panel's replaces any earlier one.
  if (auto* notices = game ? game->inGameNotificationController : nullptr; notices && notices->notificationBridge())
    notices->notificationBridge()->AddMessagePressedReceiver(this, [self](const std::shared_ptr<Profile>& sender) {
      if (auto* p = self.get(); p && sender) p->OnMessageNotificationPressed(std::make_shared<ShortProfile>(*sender));
    });
  if (_chat)
    _mentionRegistration = _chat->mentioned().Add([self](const std::string& id) {
      if (auto* p = self.get()) p->OnMentioned(id);
    });
  // A panel left open from before is closed, now that the new subscriptions are in place.
  if (isShown()) HidePanel();
}

void RoomPersonalDialogsPanel::UnsubscribeAll() {
  if (_dialogs) _dialogs->Unsubscribe();
  if (_messenger) _messenger->Unsubscribe();
  // The registration is removed only while the chat is alive, as _chat may point to a destroyed
  // object otherwise.
  if (_chat && !_chatAlive.expired() && _mentionRegistration) _chat->mentioned().RemoveRegistration(_mentionRegistration);
  _mentionRegistration = 0;
  // With _chat cleared, a second call skips the removal, and a mention press no longer scrolls the
  // chat.
  _chat = nullptr;
  ReleaseNotificationReceiver();
}

void RoomPersonalDialogsPanel::ReleaseNotificationReceiver() {
  // The bridge is reached through app(), so nothing is touched once the game's life token has
  // expired.
  if (auto* notices = app() ? app()->inGameNotificationController : nullptr; notices && notices->notificationBridge())
    notices->notificationBridge()->RemoveMessagePressedReceiver(this);
}

void RoomPersonalDialogsPanel::OnDestroying() {
  // Subscriptions are undone while both models still exist; the models go afterwards.
  UnsubscribeAll();
  _messenger.reset();
  _dialogs.reset();
}

void RoomPersonalDialogsPanel::SetupTable(const UI::AppLinks* links, UI::IRoomChatMentions* chat) {
  const SocialCollaborators* game = SocialCollaborators::Of(links);
  const RelationsService* relations = game ? game->relationsService : nullptr;
  // Service type 1 is passed on as 1; another type, or a missing relations service, becomes 0.
  Init(game, chat, relations && relations->GetServiceType() == 1 ? 1 : 0);
}

void RoomPersonalDialogsPanel::Show(const std::string& source, const std::shared_ptr<ShortProfile>& profile) {
  Statistic::Send(kStatisticKey, "open", source);
  // The object is activated first, because OnCreated and the end of HidePanel leave it inactive.
  sceneObject()->SetActive(true);
  SetActualSize();
  ShowBase(nullptr);
  // Without a profile the panel opens on the list, which is how ShowConversations uses it.
  if (profile) ShowMessenger(profile, false);
  else ShowDialogs();
  onShow.Invoke();
}

void RoomPersonalDialogsPanel::ShowMessenger(const std::shared_ptr<ShortProfile>& profile, bool isWard) {
  if (!profile) return;
  Statistic::Send(kStatisticKey, "show_messenger", "", std::to_string(profile->userId));
  if (_dialogsView) _dialogsView->SetActive(false);
  if (_messengerView) _messengerView->SetActive(true);
  if (_messenger) _messenger->InitProfile(profile, isWard);
  // Toasts of this partner's messages stay away while the conversation is open.
  if (_messagesController && app()) _messagesController->SetOpenDialog(true);
  // With 1 stored, the hint shows on two more ward conversations, bringing the count to 2 and then
  // 3; from then on the condition fails. The new count is stored at once, so a restart does not
  // reset it.
  if (isWard && _wardPanel && _wardPanelShownAmount < WARDS_PANEL_MAX_SHOWN_AMOUNT) {
    SetWardPanelShown(true);
    ++_wardPanelShownAmount;
    engine::Preferences::SetInt(kWardPanelShownKey, _wardPanelShownAmount);
  }
}

void RoomPersonalDialogsPanel::ShowDialogs() {
  Statistic::Send(kStatisticKey, "show_dialogs", "");
  if (_messengerView) _messengerView->SetActive(false);
  if (_dialogsView) _dialogsView->SetActive(true);
  // The rows are requested again on every return to the list, so it does not depend on what was
  // loaded earlier.
  if (_dialogs) _dialogs->GetDialogs();
  SetWardPanelShown(false);
}

void RoomPersonalDialogsPanel::HidePanel() {
  // Clearing the id lets OnMentioned accept a new mention the next time the panel is open.
  _mentionId.clear();
  MoveMention(false);
  auto self = weak<RoomPersonalDialogsPanel>();
  // Deactivation is left to the callback given to HideBase; doing it here would cut the slide
  // short.
  HideBase([self] {
    if (auto* p = self.get()) p->sceneObject()->SetActive(false);
  });
  if (_messengerView) _messengerView->HideStickers();
  if (_messagesController && app()) _messagesController->SetOpenDialog(false);
  SetWardPanelShown(false);
  onHide.Invoke();
}

void RoomPersonalDialogsPanel::OnHidePressed() {
  Statistic::Send(kStatisticKey, "close", "");
  HidePanel();
}

// Records the state and tells the messenger model, but does not resize the panel; SetActualSize
// has to follow for the change to be seen.
void RoomPersonalDialogsPanel::SetExpanded(bool value) {
  _isExpanded = value;
  if (_messenger) _messenger->SetExpand(value);
}

float RoomPersonalDialogsPanel::GetHeight() const {
  engine::SceneObject* parent = sceneObject() ? sceneObject()->parent() : nullptr;
  engine::RectTransform* screen = parent ? engine::RectTransform::Of(parent) : nullptr;
  const float screenHeight = screen ? screen->height() : 0;
  // On a parent 1920 units high this gives 1892 when expanded and 1300 when collapsed. Without a
  // parent rectangle the height counts as 0 and the result is negative.
  return screenHeight - (_isExpanded ? DELTA_EXPANDED : DELTA_COLLAPSED);
}

void RoomPersonalDialogsPanel::SetActualSize() {
  Shown(_expandBtn, !_isExpanded);
  Shown(_collapseBtn, _isExpanded);
  if (!_panelRect) return;
  // The previous animation is stopped first, so that two tweens do not set the height at the same
  // time.
  _sizeTween.Kill();
  engine::RectTransform* rect = _panelRect;
  _sizeTween = engine::Tweens::To([rect] { return rect->height(); },
                                  [rect](float h) { rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h); },
                                  GetHeight(), ANIM_DURATION)
                   .SetEase(_isExpanded ? engine::Ease::OutExpo : engine::Ease::InExpo)
                   .SetLink(this);
}

void RoomPersonalDialogsPanel::OnExpandPressed() {
  if (isHidden()) return;
  Statistic::Send(kStatisticKey, _isExpanded ? "expand" : "collapse", "");
  // Collapsing leaves no room for the picker.
  if (_isExpanded && _messengerView) _messengerView->HideStickers();
  // The flag flips before SetActualSize, which reads it for the buttons, the target height and the
  // easing.
  SetExpanded(!_isExpanded);
  SetActualSize();
}

void RoomPersonalDialogsPanel::MoveMessengerByKeyboard(float height) {
  if (isHidden() || !_panelRect) return;
  float size = GetHeight();
  // Collapsed, a keyboard height of 300 gives 300 + 286 = 586, and a height of 0 falls back to
  // GetHeight(). An expanded panel keeps GetHeight() whatever the keyboard does.
  if (!_isExpanded) size = height > 0 ? height + FIXES_SIZE_WHEN_KEYBOARD_IS_SHOWN : GetHeight() + height;
  // The size is set directly, and a tween still running would overwrite it on its next step.
  _sizeTween.Kill();
  _panelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size);
}

void RoomPersonalDialogsPanel::OnMentioned(const std::string& mentionId) {
  // The first mention wins: later ones are ignored while its id is held, so a press leads to the
  // earliest message. Mentions that come while the panel is hidden are dropped.
  if (isHidden() || !_mentionId.empty() || mentionId.empty()) return;
  Statistic::Send(kStatisticKey, "show_mention", "");
  _mentionId = mentionId;
  MoveMention(true);
}

void RoomPersonalDialogsPanel::OnMentionPressed() {
  Statistic::Send(kStatisticKey, "mention", "");
  // Scrolling comes before HidePanel, which clears _mentionId.
  if (_chat && !_chatAlive.expired() && !_mentionId.empty()) _chat->ScrollToMessageId(_mentionId);
  HidePanel();
}

void RoomPersonalDialogsPanel::MoveMention(bool shown) {
  if (!_mentionRect) return;
  _mentionTween.Kill();
  engine::SceneObject* badge = _mentionRect->sceneObject();
  // The badge must be active before it moves into view; on the way out it stays active until the
  // tween completes.
  if (shown) badge->SetActive(true);
  auto self = weak<RoomPersonalDialogsPanel>();
  _mentionTween = engine::Tweens::MoveY(_mentionRect, shown ? MENTION_POSITION_SHOWN : MENTION_POSITION_HIDDEN, MENTION_DURATION)
                      .SetEase(shown ? engine::Ease::OutBounce : engine::Ease::InBounce)
                      .SetLink(this)
                      .OnComplete([self, badge, shown] {
                        // Out of sight, the badge takes no taps.
                        if (self.get() && !shown) badge->SetActive(false);
                      });
}

bool RoomPersonalDialogsPanel::mentionShown() const {
  // This stays true during the hiding animation, because the badge is deactivated at its end.
  return _mentionRect && _mentionRect->sceneObject()->isActive();
}

void RoomPersonalDialogsPanel::OnMessageNotificationPressed(const std::shared_ptr<ShortProfile>& profile) {
  if (!profile) return;
  // A hidden panel needs the full opening sequence, while an open one just switches to the
  // sender's conversation.
  if (isHidden()) Show("from_notification", profile);
  else ShowMessenger(profile, false);
}

void RoomPersonalDialogsPanel::SetWardPanelShown(bool shown) { Shown(_wardPanel, shown); }

bool RoomPersonalDialogsPanel::wardPanelShown() const { return MessagesViews::IsShown(_wardPanel); }

bool RoomPersonalDialogsPanel::messengerShown() const {
  return _messengerView && _messengerView->sceneObject()->isActive();
}

}  // namespace Vorl

namespace {
// The type is registered under its name while static objects are initialized, before any layout
// can ask for it by that name.
[[maybe_unused]] const bool kRoomPersonalDialogsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RoomPersonalDialogsPanel>("RoomPersonalDialogsPanel");
  return true;
}();
}  // namespace
