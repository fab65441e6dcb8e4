/*
 * Connects taps on the vorl, gift and message toasts to one receiver per kind, and passes vorl
 * answers given elsewhere back into the vorl toast. The constructor subscribes to the processors'
 * click events, each handler looks up its receiver at tap time, and Dispose takes the
 * subscriptions out again. The settings object is borrowed and is used again by the destructor, so
 * it must outlive the bridge.
 */
#include "notifications/NotificationBridge.h"

#include "core/utils/log/Logg.h"
#include "notifications/InGameNotificationControllerView.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationsShower.h"

namespace Vorl {

NotificationBridge::NotificationBridge(InGameNotificationSetting* settings) : _settings(settings) {
  // Without settings the bridge stays inert: later calls still store receivers but reach no
  // processor.
  if (!_settings) return;
  // The handlers capture this, so they must be unregistered before the bridge goes. A processor
  // that is null here gets no handler later.
  if (auto* vorl = _settings->notificationProcessorVorl())
    _vorlRegistration = vorl->onVorlClicked.Add([this](const PlayerAnswer& answer) {
      Trace("VorlNotificationProcessor_OnVorlClicked");
      if (_onUserAnswered) _onUserAnswered(answer);
    });
  if (auto* gift = _settings->notificationProcessorGift())
    _giftRegistration = gift->onGiftClicked.Add([this](const ProfilePtr& sender, const engine::Rect& receiver) {
      Trace("GiftNotificationProcessor_OnGiftClicked");
      // Looked up on each tap, not once at subscription; with no view the receiver gets a default
      // Rect.
      InGameNotificationControllerView* view = _settings->inGameNotificationControllerView();
      if (_onGiftPopupPressed) _onGiftPopupPressed(sender, receiver, view ? view->stickerPlace() : engine::Rect());
    });
  if (auto* message = _settings->notificationProcessorMessage())
    _messageRegistration = message->onMessageClicked.Add([this](const ProfilePtr& profile) {
      Trace("MessageNotificationProcessor_OnMessageClicked");
      if (_onMessagePopupPressed) _onMessagePopupPressed(profile);
    });
}

NotificationBridge::~NotificationBridge() { Dispose(); }

void NotificationBridge::Trace(const char* operation) const {
  if (_settings && _settings->isVerboseLoggingEnabled) Logg::Log(std::string("[") + operation + "] ");
}

void NotificationBridge::AddVorlAnswerReceiver(VorlAnswerReceiver onUserAnswered) {
  Trace("AddVorlAnswerReceiver");
  _onUserAnswered = std::move(onUserAnswered);
}

void NotificationBridge::AddGiftPressedReceiver(GiftPressedReceiver onGiftPopupPressed) {
  Trace("AddGiftPressedReceiver");
  _onGiftPopupPressed = std::move(onGiftPopupPressed);
}

void NotificationBridge::AddMessagePressedReceiver(MessagePressedReceiver onMessagePopupPressed) {
  // A null owner marks the receiver as unowned, so RemoveMessagePressedReceiver cannot take it
  // out; only another registration replaces it.
  AddMessagePressedReceiver(nullptr, std::move(onMessagePopupPressed));
}

void NotificationBridge::AddMessagePressedReceiver(const void* owner, MessagePressedReceiver onMessagePopupPressed) {
  Trace("AddMessagePressedReceiver");
  _onMessagePopupPressed = std::move(onMessagePopupPressed);
  _messageReceiverOwner = owner;
}

void NotificationBridge::RemoveMessagePressedReceiver(const void* owner) {
  // If screen A registers and then screen B, a late removal by A finds B as owner and leaves B's
  // receiver in place.
  if (!owner || owner != _messageReceiverOwner) return;
  _onMessagePopupPressed = nullptr;
  _messageReceiverOwner = nullptr;
}

void NotificationBridge::ProvidePartnerVorlAnswer(PlayerAnswer answer) {
  Trace("ProvidePartnerVorlAnswer");
  if (auto* vorl = _settings ? _settings->notificationProcessorVorl() : nullptr)
    vorl->commandsInvoker.Execute(NotificationCommandVorlPartnerAnswer(answer));
}

void NotificationBridge::ProvideMyVorlAnswer(PlayerAnswer answer) {
  Trace("ProvideMyVorlAnswer");
  // This command changes nothing in the model; listeners have to read the answer from the command
  // itself.
  if (auto* vorl = _settings ? _settings->notificationProcessorVorl() : nullptr)
    vorl->commandsInvoker.Execute(NotificationCommandVorlMyAnswer(answer));
}

void NotificationBridge::ResetTextProcessor() {
  Trace("ResetTextProcessor");
  if (!_settings) return;
  if (auto* text = _settings->notificationProcessorText()) text->Reset();
  if (_settings->notificationsShower) _settings->notificationsShower->HideCurrentlyShowedNotificationIn(CurrentProcessorType::Text);
}

// Ends the click subscriptions only; the receivers and the settings pointer are kept.
void NotificationBridge::Dispose() {
  if (!_settings) return;
  if (auto* vorl = _settings->notificationProcessorVorl()) vorl->onVorlClicked.RemoveRegistration(_vorlRegistration);
  if (auto* gift = _settings->notificationProcessorGift()) gift->onGiftClicked.RemoveRegistration(_giftRegistration);
  if (auto* message = _settings->notificationProcessorMessage()) message->onMessageClicked.RemoveRegistration(_messageRegistration);
  _vorlRegistration = _giftRegistration = _messageRegistration = 0;
}

}  // namespace Vorl
