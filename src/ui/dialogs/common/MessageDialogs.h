#pragma once
// The general message dialogs: a message with one button, an info message with an optional coin
// reward, yes/no confirmations (plain, with a toggle, with a reward icon) and the server's
// universal popup.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Markup.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// ---- MessageDialog

struct MessageDialogData {
  std::string title;
  std::string description;
  std::string button;
  std::function<void()> onButtonPressed;
  // The back and close buttons do what the main button does.
  bool isSameLogicForHideButton = false;
};

class MessageDialogView;
class MessageDialog : public ADialogWith<MessageDialogData, MessageDialogView> {
 public:
  VORL_UI_MODEL(MessageDialog)
  bool queued() const override { return false; }
};

class MessageDialogView : public AnimatedAppearDialogView<MessageDialog> {
 public:
  void Fill(const MessageDialogData& data);

 private:
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::Text, _buttonTxt);
  VORL_PART(engine::Button, _button);
  VORL_PART(engine::Button, _backButton);
  VORL_PART(engine::Button, _closeButton);
  CodeListeners _listeners;
};

// ---- MessageInfoDialog

struct MessageInfoDialogParameters {
  std::string title;
  std::string description;
  std::string buttonText;
  std::string statPlc;
  std::function<void()> onButtonPressed;
  // 0 shows no reward line.
  uint64_t rewardCoins = 0;
};

class MessageInfoDialogView;
class MessageInfoDialog : public ADialogWith<MessageInfoDialogParameters, MessageInfoDialogView> {
 public:
  VORL_UI_MODEL(MessageInfoDialog)
  using ShowParameters = MessageInfoDialogParameters;
  bool queued() const override { return false; }

 protected:
  void OnParameter(const ShowParameters& parameters) override { _customStatPlc = parameters.statPlc; }
};

class MessageInfoDialogView : public AnimatedAppearDialogView<MessageInfoDialog> {
 public:
  void Fill(const MessageInfoDialog::ShowParameters& parameters);
  void OnButtonPressed();

 private:
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::Text, _rewardAmount);
  VORL_PART(engine::SceneObject, _rewardPanel);
  VORL_OPTIONAL_BUTTON(_button, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::function<void()> _onButtonPressed;
};

// ---- MessageConfirmationDialog

struct MessageConfirmationDialogData {
  std::string title;
  std::string description;
  // A description that is the game's own text (its tags and icons drawn), shown in place of the
  // plain one when set.
  engine::Markup descriptionMarkup;
  std::string buttonTextYes;
  std::string buttonTextNo;
  std::function<void()> onButtonYesPressed;
  std::function<void()> onButtonNoPressed;
  // Runs when the dialog hides, whatever hid it.
  std::function<void()> onHide;
  // The no button also hides the dialog after its action.
  bool hideAnyway = false;
  std::string onShownStatisticKey;
  // Neither the back key nor a tap on the background closes the dialog.
  bool blockHideFromBackClick = false;
  engine::Color colorYesButton = engine::Color::FromBytes(140, 225, 30, 255);
  engine::Color colorNoButton = engine::Color::FromBytes(245, 52, 98, 255);
  engine::Color colorTitle = engine::Color::FromBytes(49, 0, 80, 255);
  engine::Color colorDescription = engine::Color::FromBytes(59, 59, 63, 255);
  // Empty keeps the template's own background.
  std::string backSprite;
};

// The parts and set-up of a confirmation: the confirmation dialog's view uses it, and the
// extended confirmation embeds one in its own template.
class ConfirmationPanel : public virtual DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  // `hide` is how a button hides the dialog that holds the panel; `view` is that dialog's view,
  // through which each button's press runs once.
  void Setup(const MessageConfirmationDialogData& data, IDialogView& view, std::function<void()> hide);
  bool blockHideFromBackClick() const { return _blockHideFromBackClick; }

 private:
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::Text, _buttonYesTxt);
  VORL_PART(engine::Text, _buttonNoTxt);
  VORL_PART(engine::Image, _backImage);
  VORL_PART(engine::Image, _yesButtonImage);
  VORL_PART(engine::Image, _noButtonImage);
  VORL_PART(engine::Button, _yesButton);
  VORL_PART(engine::Button, _noButton);
  std::string _defaultBackSprite;
  bool _blockHideFromBackClick = false;
  CodeListeners _listeners;
};

class MessageConfirmationDialogView;
class MessageConfirmationDialog : public ADialogWith<MessageConfirmationDialogData, MessageConfirmationDialogView> {
 public:
  VORL_UI_MODEL(MessageConfirmationDialog)
  bool queued() const override { return false; }

 protected:
  void OnParameter(const MessageConfirmationDialogData& data) override;

 private:
  uint64_t _onHideRegistration = 0;
};

class MessageConfirmationDialogView : public AnimatedAppearDialogView<MessageConfirmationDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override { _panel.Bind(parts); }
  void Fill(const MessageConfirmationDialogData& data);
  void OnBackgroundPressed();

 private:
  ConfirmationPanel _panel;
  VORL_OPTIONAL_BUTTON(_backgroundButton, OnBackgroundPressed());
};

// ---- MessageConfirmationToggleDialog

struct MessageConfirmationToggleDialogData {
  std::string title;
  // A title that is the game's own text (its tags and icons drawn), shown in place of the plain
  // one when set.
  engine::Markup titleMarkup;
  std::string toggleDescription;
  std::string buttonTextYes;
  std::string buttonTextNo;
  // Receives the toggle's state.
  std::function<void(bool)> onButtonYesPressed;
  std::string onShownStatisticKey;
  bool toggleValue = false;
  // A tap on the background does not close the dialog (the back key still does).
  bool blockHideFromBackClick = false;
  engine::Color colorToggle = engine::Color::FromBytes(245, 52, 98, 255);
  engine::Color colorYesButton = engine::Color::FromBytes(140, 225, 30, 255);
  engine::Color colorNoButton = engine::Color::FromBytes(245, 52, 98, 255);
  engine::Color colorTitle = engine::Color::FromBytes(255, 255, 255, 255);
  engine::Color colorToggleDescription = engine::Color::FromBytes(255, 255, 255, 255);
  engine::Color colorBackground = engine::Color::FromBytes(53, 0, 72, 229);
  engine::Color colorFrameBackground = engine::Color::FromBytes(237, 109, 209, 255);
};

class MessageConfirmationToggleDialogView;
class MessageConfirmationToggleDialog
    : public ADialogWith<MessageConfirmationToggleDialogData, MessageConfirmationToggleDialogView> {
 public:
  VORL_UI_MODEL(MessageConfirmationToggleDialog)
  bool queued() const override { return false; }
  void OnYesPressed(bool value);

 protected:
  void OnParameter(const MessageConfirmationToggleDialogData& data) override { _customStatRef = data.onShownStatisticKey; }
};

class MessageConfirmationToggleDialogView : public AnimatedAppearDialogView<MessageConfirmationToggleDialog> {
 public:
  // Without a yes action the template stays as it is.
  void Fill(const MessageConfirmationToggleDialogData& data);
  void OnYesPressed();
  void OnNoButtonPressed() { HideClick(); }
  void OnBackgroundPressed();

 private:
  VORL_PART(engine::Toggle, _toggle);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _toggleDescription);
  VORL_PART(engine::Text, _buttonYesTxt);
  VORL_PART(engine::Text, _buttonNoTxt);
  VORL_OPTIONAL_PART(engine::SceneObject, _toggleGraphics);
  VORL_PART(engine::Image, _yesButtonImage);
  VORL_PART(engine::Image, _noButtonImage);
  VORL_PART(engine::Image, _background);
  VORL_PART(engine::Image, _backgroundFrame);
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_noButton, OnNoButtonPressed());
  VORL_OPTIONAL_BUTTON(_backgroundButton, OnBackgroundPressed());
  bool _blockHideFromBackClick = false;
  std::function<void(bool)> _onButtonYesPressed;
};

// ---- MessageConfirmationDialogExtended

struct MessageConfirmationDialogExtendedData {
  MessageConfirmationDialogData dialogData;
  std::string sprite;
  std::string extText;
};

class MessageConfirmationDialogExtendedView;
class MessageConfirmationDialogExtended
    : public ADialogWith<MessageConfirmationDialogExtendedData, MessageConfirmationDialogExtendedView> {
 public:
  VORL_UI_MODEL(MessageConfirmationDialogExtended)
  bool queued() const override { return false; }

 protected:
  void OnParameter(const MessageConfirmationDialogExtendedData& data) override;

 private:
  uint64_t _onHideRegistration = 0;
};

class MessageConfirmationDialogExtendedView : public AnimatedAppearDialogView<MessageConfirmationDialogExtended> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override { _dialogView.Bind(parts); }
  void Fill(const MessageConfirmationDialogExtendedData& data);

 private:
  VORL_PART(engine::SceneObject, _rewardIconWithText);
  VORL_PART(engine::Image, _rewardIcon);
  VORL_PART(engine::Text, _rewardText);
  ConfirmationPanel _dialogView;
};

// ---- UniversalDialog

class UniversalDialogView;
class UniversalDialog : public ADialogWith<Network::Events::PopupSimpleShow, UniversalDialogView> {
 public:
  VORL_UI_MODEL(UniversalDialog)
  void BlockClosing() { SetCanClose(false); }

 protected:
  void OnParameter(const Network::Events::PopupSimpleShow& popup) override;
};

class UniversalDialogView : public AnimatedAppearDialogView<UniversalDialog> {
 public:
  void Fill(const Network::Events::PopupSimpleShow& popup);
  void OpenAppInStore();

 private:
  VORL_PART(engine::Text, titleText);
  VORL_PART(engine::Text, descriptionText);
  VORL_PART(engine::Text, buttonText);
  VORL_PART(engine::Image, titleImg);
  VORL_PART(engine::Image, bodyImg);
  // The template's own bindings: the exit cross closes as a close click, the dimmed back area
  // closes while it is enabled.
  VORL_BUTTON(exitBtn, HideClick());
  VORL_BUTTON(backBtn, Hide());
  VORL_PART(engine::Button, actionBtn);
  CodeListeners _listeners;
};

}  // namespace Vorl::UI::Dialogs
