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
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnYesPressed();
};

// ---- PushNotificationsSmallDialog

class PushNotificationsSmallDialogView;
class PushNotificationsSmallDialog : public ADialogWithStatistics<PushNotificationsSmallDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsSmallDialog)
  static constexpr const char* NO_MESSAGES_TITLE_KEY = "ostrel_push_notification_small_title";
  static constexpr const char* NO_MESSAGES_TEXT_KEY = "ostrel_push_notification_small_text";
  static constexpr const char* MESSAGES_TITLE_KEY = "ostrel_push_notification_small_count_title";
  static constexpr const char* MESSAGES_TEXT_KEY = "ostrel_push_notification_small_count_text";
  static constexpr const char* DEFAULT_TITLE = "Don't miss important messages!";
  static constexpr const char* DEFAULT_TEXT = "Turn on notifications";
  struct ShowParameters {
    int unreadMessageCount = 0;
    std::function<void()> onButtonPressed;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void YesSelect();
  void OnHide() override;
  // The title and the text for the unread count.
  static std::pair<std::string, std::string> GetTextByCounter(int counterValue);

 private:
  std::function<void()> _onButtonPressed;
};

class PushNotificationsSmallDialogView : public AnimatedAppearDialogView<PushNotificationsSmallDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(int unreadMessageCount, const std::pair<std::string, std::string>& text);
  void OnYesPressed();

 private:
  engine::Text* _counter = nullptr;
  engine::Text* _titleText = nullptr;
  engine::Text* _descriptionText = nullptr;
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

class PushNotificationsGenderedDialogView;
class PushNotificationsGenderedDialog : public ADialogWithStatistics<PushNotificationsGenderedDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsGenderedDialog)
  struct ShowParameters {
    std::string titleText;
    std::string descriptionText;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void YesSelect();
};

class PushNotificationsGenderedDialogView : public AnimatedAppearDialogView<PushNotificationsGenderedDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(Gender playerGender, const std::string& titleText, const std::string& descriptionText);
  void OnYesPressed();
  SpritesByGenderSettings _settings;

 private:
  engine::Image* _genderedImage = nullptr;
  engine::Text* _titleText = nullptr;
  engine::Text* _descriptionText = nullptr;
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
