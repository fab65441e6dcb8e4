#pragma once
// The general message dialogs: a message with one button, an info message with an optional coin
// reward, yes/no confirmations (plain, with a toggle, with a reward icon) and the server's
// universal popup.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"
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
class MessageDialog : public ADialogWithStatistics<MessageDialogView> {
 public:
  VORL_UI_MODEL(MessageDialog)
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
};

class MessageDialogView : public AnimatedAppearDialogView<MessageDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const MessageDialogData& data);

 private:
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _buttonTxt = nullptr;
  engine::Button* _button = nullptr;
  engine::Button* _backButton = nullptr;
  engine::Button* _closeButton = nullptr;
  CodeListeners _listeners;
};

// ---- MessageInfoDialog

class MessageInfoDialogView;
class MessageInfoDialog : public ADialogWithStatistics<MessageInfoDialogView> {
 public:
  VORL_UI_MODEL(MessageInfoDialog)
  struct ShowParameters {
    std::string title;
    std::string description;
    std::string buttonText;
    std::string statPlc;
    std::function<void()> onButtonPressed;
    // 0 shows no reward line.
    uint64_t rewardCoins = 0;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
};

class MessageInfoDialogView : public AnimatedAppearDialogView<MessageInfoDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const MessageInfoDialog::ShowParameters& parameters);
  void OnButtonPressed();

 private:
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _buttonText = nullptr;
  engine::Text* _rewardAmount = nullptr;
  engine::SceneObject* _rewardPanel = nullptr;
  std::function<void()> _onButtonPressed;
};

// ---- MessageConfirmationDialog

struct MessageConfirmationDialogData {
  std::string title;
  std::string description;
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
class ConfirmationPanel {
 public:
  void Bind(const engine::TemplateParts& parts);
  // `hide` is how a button hides the dialog that holds the panel.
  void Setup(const MessageConfirmationDialogData& data, std::function<void()> hide);
  bool blockHideFromBackClick() const { return _blockHideFromBackClick; }

 private:
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _buttonYesTxt = nullptr;
  engine::Text* _buttonNoTxt = nullptr;
  engine::Image* _backImage = nullptr;
  engine::Image* _yesButtonImage = nullptr;
  engine::Image* _noButtonImage = nullptr;
  engine::Button* _yesButton = nullptr;
  engine::Button* _noButton = nullptr;
  std::string _defaultBackSprite;
  bool _blockHideFromBackClick = false;
  CodeListeners _listeners;
};

class MessageConfirmationDialogView;
class MessageConfirmationDialog : public ADialogWithStatistics<MessageConfirmationDialogView> {
 public:
  VORL_UI_MODEL(MessageConfirmationDialog)
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;

 private:
  uint64_t _onHideRegistration = 0;
};

class MessageConfirmationDialogView : public AnimatedAppearDialogView<MessageConfirmationDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const MessageConfirmationDialogData& data);
  void OnBackgroundPressed();

 private:
  ConfirmationPanel _panel;
};

// ---- MessageConfirmationToggleDialog

struct MessageConfirmationToggleDialogData {
  std::string title;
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
class MessageConfirmationToggleDialog : public ADialogWithStatistics<MessageConfirmationToggleDialogView> {
 public:
  VORL_UI_MODEL(MessageConfirmationToggleDialog)
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void OnYesPressed(bool value);
};

class MessageConfirmationToggleDialogView : public AnimatedAppearDialogView<MessageConfirmationToggleDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // False when the record has no yes action (the template stays as it is).
  bool Initialize(const MessageConfirmationToggleDialogData& data);
  void OnYesPressed();
  void OnNoButtonPressed();
  void OnBackgroundPressed();

 private:
  engine::Toggle* _toggle = nullptr;
  engine::Text* _title = nullptr;
  engine::Text* _toggleDescription = nullptr;
  engine::Text* _buttonYesTxt = nullptr;
  engine::Text* _buttonNoTxt = nullptr;
  engine::SceneObject* _toggleGraphics = nullptr;
  engine::Image* _yesButtonImage = nullptr;
  engine::Image* _noButtonImage = nullptr;
  engine::Image* _background = nullptr;
  engine::Image* _backgroundFrame = nullptr;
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
class MessageConfirmationDialogExtended : public ADialogWithStatistics<MessageConfirmationDialogExtendedView> {
 public:
  VORL_UI_MODEL(MessageConfirmationDialogExtended)
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;

 private:
  uint64_t _onHideRegistration = 0;
};

class MessageConfirmationDialogExtendedView : public AnimatedAppearDialogView<MessageConfirmationDialogExtended> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const MessageConfirmationDialogExtendedData& data);

 private:
  engine::SceneObject* _rewardIconWithText = nullptr;
  engine::Image* _rewardIcon = nullptr;
  engine::Text* _rewardText = nullptr;
  ConfirmationPanel _dialogView;
};

// ---- UniversalDialog

class UniversalDialogView;
class UniversalDialog : public ADialogWithStatistics<UniversalDialogView> {
 public:
  VORL_UI_MODEL(UniversalDialog)
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void BlockClosing() { SetCanClose(false); }
};

class UniversalDialogView : public AnimatedAppearDialogView<UniversalDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const Network::Events::PopupSimpleShow& popup);
  void OpenAppInStore();

 private:
  engine::Text* titleText = nullptr;
  engine::Text* descriptionText = nullptr;
  engine::Text* buttonText = nullptr;
  engine::Image* titleImg = nullptr;
  engine::Image* bodyImg = nullptr;
  engine::Button* exitBtn = nullptr;
  engine::Button* backBtn = nullptr;
  engine::Button* actionBtn = nullptr;
  CodeListeners _listeners;
};

}  // namespace Vorl::UI::Dialogs
