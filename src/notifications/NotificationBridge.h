#pragma once
// The pipeline's door the other way: one receiver each of vorl answers, gift taps and message
// taps (the latest registration wins), the room's answers into the vorl toast, and the reset of
// the text toasts.

#include <functional>

#include "engine/ui/Geometry.h"
#include "notifications/NotificationModels.h"

namespace Vorl {

class InGameNotificationSetting;

// What screens see of the bridge.
class INotificationBridge {
 public:
  using VorlAnswerReceiver = std::function<void(PlayerAnswer)>;
  // The sender, the tapped avatar's rectangle and the toast layer's sticker place.
  using GiftPressedReceiver = std::function<void(const ProfilePtr&, engine::Rect, engine::Rect)>;
  using MessagePressedReceiver = std::function<void(const ProfilePtr&)>;

  virtual ~INotificationBridge() = default;
  virtual void AddVorlAnswerReceiver(VorlAnswerReceiver onUserAnswered) = 0;
  virtual void AddGiftPressedReceiver(GiftPressedReceiver onGiftPopupPressed) = 0;
  virtual void AddMessagePressedReceiver(MessagePressedReceiver onMessagePopupPressed) = 0;
  // Takes a receiver out only when it is still the one registered by `owner`: a screen that hides
  // must not leave taps going to it, nor clear the receiver of the screen shown after it.
  virtual void RemoveMessagePressedReceiver(const void* owner) = 0;
  virtual void AddMessagePressedReceiver(const void* owner, MessagePressedReceiver onMessagePopupPressed) = 0;
  virtual void ProvidePartnerVorlAnswer(PlayerAnswer answer) = 0;
  virtual void ResetTextProcessor() = 0;
  virtual void ProvideMyVorlAnswer(PlayerAnswer answer = PlayerAnswer::Yes) = 0;
};

class NotificationBridge : public INotificationBridge {
 public:
  explicit NotificationBridge(InGameNotificationSetting* settings);
  ~NotificationBridge() override;

  void AddVorlAnswerReceiver(VorlAnswerReceiver onUserAnswered) override;
  void AddGiftPressedReceiver(GiftPressedReceiver onGiftPopupPressed) override;
  void AddMessagePressedReceiver(MessagePressedReceiver onMessagePopupPressed) override;
  void RemoveMessagePressedReceiver(const void* owner) override;
  void AddMessagePressedReceiver(const void* owner, MessagePressedReceiver onMessagePopupPressed) override;
  void ProvidePartnerVorlAnswer(PlayerAnswer answer) override;
  void ResetTextProcessor() override;
  void ProvideMyVorlAnswer(PlayerAnswer answer = PlayerAnswer::Yes) override;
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
