#pragma once
// The pipeline's door the other way: one receiver each of vorl answers, gift taps and message
// taps (the latest registration wins), the room's answers into the vorl toast, and the reset of
// the text toasts.

#include <functional>

#include "engine/ui/Geometry.h"
#include "notifications/NotificationModels.h"

namespace Vorl {

class InGameNotificationSetting;

class NotificationBridge {
 public:
  using VorlAnswerReceiver = std::function<void(PlayerAnswer)>;
  // The sender, the tapped avatar's rectangle and the toast layer's sticker place.
  using GiftPressedReceiver = std::function<void(const ProfilePtr&, engine::Rect, engine::Rect)>;
  using MessagePressedReceiver = std::function<void(const ProfilePtr&)>;

  explicit NotificationBridge(InGameNotificationSetting* settings);
  ~NotificationBridge();

  void AddVorlAnswerReceiver(VorlAnswerReceiver onUserAnswered);
  void AddGiftPressedReceiver(GiftPressedReceiver onGiftPopupPressed);
  void AddMessagePressedReceiver(MessagePressedReceiver onMessagePopupPressed);
  // Takes a receiver out only when it is still the one registered by `owner`: a screen that hides
  // must not leave taps going to it, nor clear the receiver of the screen shown after it.
  void RemoveMessagePressedReceiver(const void* owner);
  void AddMessagePressedReceiver(const void* owner, MessagePressedReceiver onMessagePopupPressed);
  void ProvidePartnerVorlAnswer(PlayerAnswer answer);
  void ResetTextProcessor();
  void ProvideMyVorlAnswer(PlayerAnswer answer = PlayerAnswer::Yes);
  void Dispose();

 private:
  void Trace(const char* operation) const;
  InGameNotificationSetting* _settings;
  VorlAnswerReceiver _onUserAnswered;
  GiftPressedReceiver _onGiftPopupPressed;
  MessagePressedReceiver _onMessagePopupPressed;
  const void* _messageReceiverOwner = nullptr;
  uint64_t _vorlRegistration = 0, _giftRegistration = 0, _messageRegistration = 0;
};

}  // namespace Vorl
