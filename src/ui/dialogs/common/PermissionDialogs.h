#pragma once
// The dialogs that ask for a permission or a consent: push notifications (three ways), the
// microphone, advertising tracking and the terms of use.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/reactive/WaitCallback.h"
#include "data/player/RoomStatus.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// What these dialogs ask of the push service, the room and the facade, which sit elsewhere: the
// composition root fills each slot. An empty slot does nothing.
struct PermissionLinks {
  // PushNotifications.InitializePush(userAccessGranted).
  static inline std::function<void(bool userAccessGranted)> initializePush;
  // PushNotifications.iOSPopupsCooldownStart().
  static inline std::function<void()> popupsCooldownStart;
  // PushNotifications.OpenNotificationSettings().
  static inline std::function<void()> openNotificationSettings;
  // RoomStateReadOnly.isTutorial.
  static inline std::function<bool()> isTutorialRoom;
  // VorlUI.OpenTermsAndConditions() and OpenConfidentialityPolicy().
  static inline std::function<void()> openTermsAndConditions;
  static inline std::function<void()> openConfidentialityPolicy;
  static void ResetForTests();
};

// ---- PushNotificationsDialog

class PushNotificationsDialogView;
class PushNotificationsDialog : public ADialogWithStatistics<PushNotificationsDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsDialog)
  int32_t queueWeight() const override { return 20; }
  void YesSelect();
  void OnHide() override;
};

class PushNotificationsDialogView : public AnimatedAppearDialogView<PushNotificationsDialog> {
 public:
  void OnYesPressed();

 private:
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_closeButton, HideClick());
};

// ---- PushNotificationsSmallDialog

struct PushNotificationsSmallDialogParameters {
  int unreadMessageCount = 0;
  std::function<void()> onButtonPressed;
};

class PushNotificationsSmallDialogView;
class PushNotificationsSmallDialog
    : public ADialogWith<PushNotificationsSmallDialogParameters, PushNotificationsSmallDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsSmallDialog)
  using ShowParameters = PushNotificationsSmallDialogParameters;
  static constexpr const char* NO_MESSAGES_TITLE_KEY = "ostrel_push_notification_small_title";
  static constexpr const char* NO_MESSAGES_TEXT_KEY = "ostrel_push_notification_small_text";
  static constexpr const char* MESSAGES_TITLE_KEY = "ostrel_push_notification_small_count_title";
  static constexpr const char* MESSAGES_TEXT_KEY = "ostrel_push_notification_small_count_text";
  static constexpr const char* DEFAULT_TITLE = "Don't miss important messages!";
  static constexpr const char* DEFAULT_TEXT = "Turn on notifications";
  void YesSelect();
  void OnHide() override;
  // The title and the text for the unread count.
  static std::pair<std::string, std::string> GetTextByCounter(int counterValue);

 protected:
  void OnParameter(const ShowParameters& parameters) override;

 private:
  std::function<void()> _onButtonPressed;
};

class PushNotificationsSmallDialogView : public AnimatedAppearDialogView<PushNotificationsSmallDialog> {
 public:
  void Fill(const PushNotificationsSmallDialogParameters& parameters);
  void OnYesPressed();

 private:
  VORL_PART(engine::Text, _counter);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_closeButton, HideClick());
};

// ---- PushNotificationsGenderedDialog

// A picture per sex: the male one for Male, the female one for every other value.
struct SpritesByGenderSettings {
  std::string _maleSprite = "emoji:👨";
  std::string _femaleSprite = "emoji:👩";
  const std::string& GetSpriteByGender(Gender gender) const {
    return gender == Gender::Male ? _maleSprite : _femaleSprite;
  }
};

struct PushNotificationsGenderedDialogParameters {
  std::string titleText;
  std::string descriptionText;
};

class PushNotificationsGenderedDialogView;
class PushNotificationsGenderedDialog
    : public ADialogWith<PushNotificationsGenderedDialogParameters, PushNotificationsGenderedDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsGenderedDialog)
  using ShowParameters = PushNotificationsGenderedDialogParameters;
  void YesSelect();
};

class PushNotificationsGenderedDialogView : public AnimatedAppearDialogView<PushNotificationsGenderedDialog> {
 public:
  // The picture follows the player's sex.
  void Fill(const PushNotificationsGenderedDialogParameters& parameters);
  void OnYesPressed();
  SpritesByGenderSettings _settings;

 private:
  VORL_PART(engine::Image, _genderedImage);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_closeButton, HideClick());
};

// ---- MicAccessDialog

class MicAccessDialogView;
class MicAccessDialog : public ADialogWithStatistics<MicAccessDialogView> {
 public:
  VORL_UI_MODEL(MicAccessDialog)
  struct MicAccessDialogParams {
    std::string fromPlace;
    std::function<void()> onYesButton;
    std::function<void()> onNoButton;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void OnYesButtonPressed();
  void OnNoButtonPressed();

 private:
  std::function<void()> _onYesButton;
  std::function<void()> _onNoButton;
};

class MicAccessDialogView : public AnimatedAppearDialogView<MicAccessDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnYesButtonPressed();
  void OnNoButtonPressed();
};

// ---- IdfaConfirmationDialog

struct IdfaConfirmationDialogParameters {
  std::function<void()> acceptAction;
  std::function<void()> dismissAction;
};

class IdfaConfirmationDialogView;
class IdfaConfirmationDialog : public ADialogWithStatistics<IdfaConfirmationDialogView> {
 public:
  VORL_UI_MODEL(IdfaConfirmationDialog)
  bool canClose() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void Accept();
  void Dismiss();

 private:
  std::function<void()> _acceptAction;
  std::function<void()> _dismissAction;
};

class IdfaConfirmationDialogView : public AnimatedAppearDialogView<IdfaConfirmationDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnAcceptButtonPressed();
  void OnDismissButtonPressed();
};

// ---- TermsConfirmationDialog

struct TermsDialogParameters {
  std::function<void()> loginAction;
  std::shared_ptr<Merovint::Utils::WaitCallback> waitCallback;
};

class TermsConfirmationDialogView;
class TermsConfirmationDialog : public ADialogWithStatistics<TermsConfirmationDialogView> {
 public:
  VORL_UI_MODEL(TermsConfirmationDialog)
  bool canClose() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SendServerAccept();
  void SendStat() { SendPopupButtonClick("accept"); }
  TermsDialogParameters openParams;
};

class TermsConfirmationDialogView : public AnimatedAppearDialogView<TermsConfirmationDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnAcceptButtonPressed();
  void OnAcceptAndroid() { OnAcceptButtonPressed(); }
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();
};

}  // namespace Vorl::UI::Dialogs
