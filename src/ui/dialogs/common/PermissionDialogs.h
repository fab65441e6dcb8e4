/*
 * Declares each dialog as a model and view pair. Parameters given by the opener reach the model,
 * which takes what it needs for statistics and callbacks, and the view's Fill where the template
 * has something to set. Presses travel back from the view's buttons to the model, and the view
 * then hides the dialog. Close buttons skip the model's answer methods and go straight to
 * HideClick. The tracking and terms dialogs refuse to be closed, so they wait for an answer.
 */
#pragma once
// The dialogs that ask for a permission or a consent: push notifications (three ways), the
// microphone, advertising tracking and the terms of use.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/reactive/WaitCallback.h"
#include "net/backend/RoomStatus.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// What these dialogs ask of the push service, the room and the facade, which sit elsewhere: the
// composition root fills each slot. An empty slot does nothing.

// ---- PushNotificationsDialog

class PushNotificationsDialogView;
// Takes no parameters, so its view has no Fill and the template's texts stay as they are.
class PushNotificationsDialog : public ADialogWithStatistics<PushNotificationsDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsDialog)
  int32_t queueWeight() const override { return 20; }
  // Records that the request was shown, then starts the push service's cooldown and
  // initialization.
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
  // Zero hides the counter and picks the texts that mention no number.
  int unreadMessageCount = 0;
  // Runs on yes only, before the notification settings open; it may be empty.
  std::function<void()> onButtonPressed;
};

class PushNotificationsSmallDialogView;
class PushNotificationsSmallDialog
    : public ADialogWith<PushNotificationsSmallDialogParameters, PushNotificationsSmallDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsSmallDialog)
  using ShowParameters = PushNotificationsSmallDialogParameters;
  // The title and text keys come in two pairs, one for no unread messages and one for a count.
  // Both pairs fall back to the same defaults.
  static constexpr const char* NO_MESSAGES_TITLE_KEY = "ostrel_push_notification_small_title";
  static constexpr const char* NO_MESSAGES_TEXT_KEY = "ostrel_push_notification_small_text";
  static constexpr const char* MESSAGES_TITLE_KEY = "ostrel_push_notification_small_count_title";
  static constexpr const char* MESSAGES_TEXT_KEY = "ostrel_push_notification_small_count_text";
  static constexpr const char* DEFAULT_TITLE = "Don't miss important messages!";
  static constexpr const char* DEFAULT_TEXT = "Turn on notifications";
  void YesSelect();
  // Forgets the opener's callback before the base class handles the hide.
  void OnHide() override;
  // The title and the text for the unread count.
  static std::pair<std::string, std::string> GetTextByCounter(int counterValue);

 protected:
  void OnParameter(const ShowParameters& parameters) override;

 private:
  // The model's own copy of the callback, held from OnParameter until the dialog hides.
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
  // The result refers to a member of this object, so it must not outlive the settings.
  const std::string& GetSpriteByGender(Gender gender) const {
    return gender == Gender::Male ? _maleSprite : _femaleSprite;
  }
};

struct PushNotificationsGenderedDialogParameters {
  // Both texts are shown exactly as given, so the opener localizes them and fills in any names
  // first.
  std::string titleText;
  std::string descriptionText;
};

class PushNotificationsGenderedDialogView;
class PushNotificationsGenderedDialog
    : public ADialogWith<PushNotificationsGenderedDialogParameters, PushNotificationsGenderedDialogView> {
 public:
  VORL_UI_MODEL(PushNotificationsGenderedDialog)
  using ShowParameters = PushNotificationsGenderedDialogParameters;
  // There is no callback to run: the press is reported and the notification settings open.
  void YesSelect();
};

class PushNotificationsGenderedDialogView : public AnimatedAppearDialogView<PushNotificationsGenderedDialog> {
 public:
  // The picture follows the player's sex.
  void Fill(const PushNotificationsGenderedDialogParameters& parameters);
  void OnYesPressed();
  // Read when Fill runs, so a changed picture shows only after the next Fill.
  SpritesByGenderSettings _settings;

 private:
  VORL_PART(engine::Image, _genderedImage);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_closeButton, HideClick());
};

// ---- MicAccessDialog

struct MicAccessDialogParams {
  // Reported as the place the dialog was opened from, such as "MicButton".
  std::string fromPlace;
  // Either action may be empty; its button then just reports the press and hides the dialog.
  std::function<void()> onYesButton;
  std::function<void()> onNoButton;
};

class MicAccessDialogView;
class MicAccessDialog : public ADialogWith<MicAccessDialogParams, MicAccessDialogView> {
 public:
  VORL_UI_MODEL(MicAccessDialog)
  using MicAccessDialogParams = Dialogs::MicAccessDialogParams;
  // Of the dialogs declared here, this is the one that opts out of the queue.
  bool queued() const override { return false; }
  void OnYesButtonPressed();
  void OnNoButtonPressed();

 protected:
  void OnParameter(const MicAccessDialogParams& parameters) override { _customStatPlc = parameters.fromPlace; }
};

class MicAccessDialogView : public AnimatedAppearDialogView<MicAccessDialog> {
 public:
  // Nothing to set: the parameters hold only a statistics place and two actions, which the model
  // uses.
  void Fill(const MicAccessDialogParams&) {}
  void OnYesButtonPressed();
  void OnNoButtonPressed();

 private:
  VORL_OPTIONAL_BUTTON(_yesButton, OnYesButtonPressed());
  VORL_OPTIONAL_BUTTON(_noButton, OnNoButtonPressed());
};

// ---- IdfaConfirmationDialog

struct IdfaConfirmationDialogParameters {
  std::function<void()> acceptAction;
  std::function<void()> dismissAction;
};

class IdfaConfirmationDialogView;
// Since canClose is false and the view has no close button, accept and dismiss are the two answers
// offered, and both hide the dialog.
class IdfaConfirmationDialog : public ADialogWith<IdfaConfirmationDialogParameters, IdfaConfirmationDialogView> {
 public:
  VORL_UI_MODEL(IdfaConfirmationDialog)
  bool canClose() const override { return false; }
  void Accept();
  void Dismiss();
};

class IdfaConfirmationDialogView : public AnimatedAppearDialogView<IdfaConfirmationDialog> {
 public:
  void Fill(const IdfaConfirmationDialogParameters&) {}
  void OnAcceptButtonPressed();
  void OnDismissButtonPressed();

 private:
  VORL_OPTIONAL_BUTTON(_acceptButton, OnAcceptButtonPressed());
  VORL_OPTIONAL_BUTTON(_dismissButton, OnDismissButtonPressed());
};

// ---- TermsConfirmationDialog

struct TermsDialogParameters {
  std::function<void()> loginAction;
  // Shared with the code that waits for consent. It may be null; otherwise accepting calls
  // Continue on it.
  std::shared_ptr<Merovint::Utils::WaitCallback> waitCallback;
};

class TermsConfirmationDialogView;
// Of the view's three buttons only accept hides the dialog; there is no way to decline in it.
class TermsConfirmationDialog : public ADialogWith<TermsDialogParameters, TermsConfirmationDialogView> {
 public:
  VORL_UI_MODEL(TermsConfirmationDialog)
  bool canClose() const override { return false; }
  // Lets the waiting code continue, sends the acceptance to the server and reports the press, in
  // that order.
  void SendServerAccept();
  void SendStat() { SendPopupButtonClick("accept"); }
};

class TermsConfirmationDialogView : public AnimatedAppearDialogView<TermsConfirmationDialog> {
 public:
  void Fill(const TermsDialogParameters&) {}
  void OnAcceptButtonPressed();
  // Goes through the same handler as the accept button, so RunOnce covers both entries.
  void OnAcceptAndroid() { OnAcceptButtonPressed(); }
  // This and the policy handler open a document through Openers and leave the question standing.
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();

 private:
  VORL_OPTIONAL_BUTTON(_acceptButton, OnAcceptButtonPressed());
  VORL_OPTIONAL_BUTTON(_termsButton, OnTermsButtonPressed());
  VORL_OPTIONAL_BUTTON(_policyButton, OnPolicyButtonPressed());
};

}  // namespace Vorl::UI::Dialogs
