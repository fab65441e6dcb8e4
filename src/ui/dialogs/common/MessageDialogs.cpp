#include "ui/dialogs/common/MessageDialogs.h"

#include "analytics/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "engine/device/Log.h"
#include "engine/ui/UiElements.h"
#include "platform/UrlOpener.h"

namespace Vorl::UI::Dialogs {

using Network::Events::PopupSimpleShow;

namespace {
const char* kYesActionMissing = "Action for \"Yes\" button is null!";

void Colour(engine::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}
}  // namespace

// ---- MessageDialog

engine::Routine MessageDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<MessageDialogView>::OnShow(state, parameter);
  if (auto* data = std::any_cast<MessageDialogData>(&parameter))
    if (auto* view = _view()) view->Initialize(*data);
}

void MessageDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<MessageDialog>::BindTemplateParts(parts);
  parts.Bind(_title, "_title");
  parts.Bind(_description, "_description");
  parts.Bind(_buttonTxt, "_buttonTxt");
  parts.Bind(_button, "_button");
  parts.Bind(_backButton, "_backButton");
  parts.Bind(_closeButton, "_closeButton");
}

void MessageDialogView::Initialize(const MessageDialogData& data) {
  _title->SetText(data.title);
  _description->SetText(data.description);
  _buttonTxt->SetText(data.button);
  _listeners.Clear();
  auto hide = [this] { Hide(); };
  if (data.onButtonPressed) {
    _listeners.Add(_button, data.onButtonPressed);
    if (data.isSameLogicForHideButton) {
      _listeners.Add(_backButton, data.onButtonPressed);
      _listeners.Add(_closeButton, data.onButtonPressed);
    } else {
      _listeners.Add(_backButton, hide);
      _listeners.Add(_closeButton, hide);
    }
  } else {
    _listeners.Add(_button, hide);
    _listeners.Add(_backButton, hide);
    _listeners.Add(_closeButton, hide);
  }
}

// ---- MessageInfoDialog

engine::Routine MessageInfoDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    _customStatPlc = parameters->statPlc;
    if (auto* view = _view()) view->Initialize(*parameters);
  }
  co_await ADialogWithStatistics<MessageInfoDialogView>::OnShow(state, parameter);
}

void MessageInfoDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<MessageInfoDialog>::BindTemplateParts(parts);
  parts.Bind(_title, "_title");
  parts.Bind(_description, "_description");
  parts.Bind(_buttonText, "_buttonText");
  parts.Bind(_rewardAmount, "_rewardAmount");
  parts.Bind(_rewardPanel, "_rewardPanel");
  engine::Button* button = nullptr;
  parts.BindOptional(button, "_button");
  BindClick(button, [this] { OnButtonPressed(); });
  engine::Button* close = nullptr;
  parts.BindOptional(close, "_closeButton");
  BindClick(close, [this] { HideClick(); });
}

void MessageInfoDialogView::Initialize(const MessageInfoDialog::ShowParameters& parameters) {
  _onButtonPressed = parameters.onButtonPressed;
  _title->SetText(parameters.title);
  _description->SetText(parameters.description);
  _buttonText->SetText(parameters.buttonText);
  if (parameters.rewardCoins != 0) {
    _rewardPanel->SetActive(true);
    _rewardAmount->SetText(std::to_string(parameters.rewardCoins));
  }
}

void MessageInfoDialogView::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
  Hide();
}

// ---- Confirmation

void ConfirmationPanel::Bind(const engine::TemplateParts& parts) {
  parts.Bind(_title, "_title");
  parts.Bind(_description, "_description");
  parts.Bind(_buttonYesTxt, "_buttonYesTxt");
  parts.Bind(_buttonNoTxt, "_buttonNoTxt");
  parts.Bind(_backImage, "_backImage");
  parts.Bind(_yesButtonImage, "_yesButtonImage");
  parts.Bind(_noButtonImage, "_noButtonImage");
  parts.Bind(_yesButton, "_yesButton");
  parts.Bind(_noButton, "_noButton");
  _defaultBackSprite = _backImage->sprite();
}

void ConfirmationPanel::Setup(const MessageConfirmationDialogData& data, std::function<void()> hide) {
  if (!data.onButtonYesPressed) {
    Logg::LogError(kYesActionMissing);
    return;
  }
  if (!data.onShownStatisticKey.empty()) Statistic::Send(data.onShownStatisticKey);
  Colour(_yesButtonImage, data.colorYesButton);
  Colour(_noButtonImage, data.colorNoButton);
  Colour(_title, data.colorTitle);
  Colour(_description, data.colorDescription);
  _backImage->SetSprite(data.backSprite.empty() ? _defaultBackSprite : data.backSprite);
  _blockHideFromBackClick = data.blockHideFromBackClick;
  _title->SetText(data.title);
  _description->SetText(data.description);
  SetShown(_description, !data.description.empty());
  _buttonYesTxt->SetText(data.buttonTextYes.empty() ? Loc("yes", "Yes") : data.buttonTextYes);
  _buttonNoTxt->SetText(data.buttonTextNo.empty() ? Loc("no", "No") : data.buttonTextNo);

  _listeners.Clear();
  // One press hides once, even when the caller's action hides the dialog itself.
  auto hideOnce = [hide = std::move(hide), hidden = std::make_shared<bool>(false)] {
    if (*hidden) return;
    *hidden = true;
    if (hide) hide();
  };
  _listeners.Add(_yesButton, [yes = data.onButtonYesPressed, hideOnce] {
    yes();
    hideOnce();
  });
  _listeners.Add(_noButton, [no = data.onButtonNoPressed, hideAnyway = data.hideAnyway, hideOnce] {
    if (no) {
      no();
      if (hideAnyway) hideOnce();
    } else {
      hideOnce();
    }
  });
}

engine::Routine MessageConfirmationDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<MessageConfirmationDialogView>::OnShow(state, parameter);
  auto* data = std::any_cast<MessageConfirmationDialogData>(&parameter);
  if (!data) co_return;
  // A kept model shown again replaces its hide action instead of adding a second one.
  onHide.RemoveRegistration(_onHideRegistration);
  _onHideRegistration = data->onHide ? onHide.Add(data->onHide) : 0;
  SetCanClose(!data->blockHideFromBackClick);
  if (auto* view = _view()) view->Initialize(*data);
}

void MessageConfirmationDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<MessageConfirmationDialog>::BindTemplateParts(parts);
  _panel.Bind(parts);
  engine::Button* background = nullptr;
  parts.BindOptional(background, "_backgroundButton");
  BindClick(background, [this] { OnBackgroundPressed(); });
}

void MessageConfirmationDialogView::Initialize(const MessageConfirmationDialogData& data) {
  _panel.Setup(data, [weak = weak<MessageConfirmationDialogView>()] {
    if (auto* self = weak.get()) self->Hide();
  });
}

void MessageConfirmationDialogView::OnBackgroundPressed() {
  if (!_panel.blockHideFromBackClick()) Hide();
}

// ---- Toggle confirmation

engine::Routine MessageConfirmationToggleDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* data = std::any_cast<MessageConfirmationToggleDialogData>(&parameter)) {
    if (auto* view = _view()) view->Initialize(*data);
    _customStatRef = data->onShownStatisticKey;
  }
  co_await ADialogWithStatistics<MessageConfirmationToggleDialogView>::OnShow(state, parameter);
}

void MessageConfirmationToggleDialog::OnYesPressed(bool value) { SendPopupButtonClick(value ? "True" : "False", _customStatRef); }

void MessageConfirmationToggleDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<MessageConfirmationToggleDialog>::BindTemplateParts(parts);
  parts.Bind(_toggle, "_toggle");
  parts.Bind(_title, "_title");
  parts.Bind(_toggleDescription, "_toggleDescription");
  parts.Bind(_buttonYesTxt, "_buttonYesTxt");
  parts.Bind(_buttonNoTxt, "_buttonNoTxt");
  parts.BindOptional(_toggleGraphics, "_toggleGraphics");
  parts.Bind(_yesButtonImage, "_yesButtonImage");
  parts.Bind(_noButtonImage, "_noButtonImage");
  parts.Bind(_background, "_background");
  parts.Bind(_backgroundFrame, "_backgroundFrame");
  engine::Button* yes = nullptr;
  engine::Button* no = nullptr;
  engine::Button* background = nullptr;
  parts.Bind(yes, "_yesButton");
  parts.Bind(no, "_noButton");
  parts.BindOptional(background, "_backgroundButton");
  BindClick(yes, [this] { OnYesPressed(); });
  BindClick(no, [this] { OnNoButtonPressed(); });
  BindClick(background, [this] { OnBackgroundPressed(); });
}

bool MessageConfirmationToggleDialogView::Initialize(const MessageConfirmationToggleDialogData& data) {
  if (!data.onButtonYesPressed) {
    Logg::LogError(kYesActionMissing);
    return false;
  }
  _onButtonYesPressed = data.onButtonYesPressed;
  Colour(_yesButtonImage, data.colorYesButton);
  Colour(_noButtonImage, data.colorNoButton);
  Colour(_title, data.colorTitle);
  Colour(_toggleDescription, data.colorToggleDescription);
  Colour(_background, data.colorBackground);
  Colour(_backgroundFrame, data.colorFrameBackground);
  if (_toggleGraphics)
    for (auto* child : _toggleGraphics->children())
      if (auto* graphic = child->FindComponent<engine::Graphic>()) graphic->SetColor(data.colorToggle);
  _title->SetText(data.title);
  _toggleDescription->SetText(data.toggleDescription.empty() ? Loc("dont_show_again", "Dont show again")
                                                              : data.toggleDescription);
  _buttonYesTxt->SetText(data.buttonTextYes.empty() ? Loc("yes", "Yes") : data.buttonTextYes);
  _buttonNoTxt->SetText(data.buttonTextNo.empty() ? Loc("no", "No") : data.buttonTextNo);
  _toggle->SetIsOnWithoutNotify(data.toggleValue);
  _blockHideFromBackClick = data.blockHideFromBackClick;
  return true;
}

void MessageConfirmationToggleDialogView::OnYesPressed() {
  const bool value = _toggle->isOn();
  if (_onButtonYesPressed) _onButtonYesPressed(value);
  if (auto* model = _model()) model->OnYesPressed(value);
  Hide();
}

void MessageConfirmationToggleDialogView::OnNoButtonPressed() { HideClick(); }

void MessageConfirmationToggleDialogView::OnBackgroundPressed() {
  if (!_blockHideFromBackClick) Hide();
}

// ---- Extended confirmation

engine::Routine MessageConfirmationDialogExtended::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<MessageConfirmationDialogExtendedView>::OnShow(state, parameter);
  auto* data = std::any_cast<MessageConfirmationDialogExtendedData>(&parameter);
  if (!data) co_return;
  SetCanClose(!data->dialogData.blockHideFromBackClick);
  onHide.RemoveRegistration(_onHideRegistration);
  _onHideRegistration = data->dialogData.onHide ? onHide.Add(data->dialogData.onHide) : 0;
  if (auto* view = _view()) view->Initialize(*data);
}

void MessageConfirmationDialogExtendedView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<MessageConfirmationDialogExtended>::BindTemplateParts(parts);
  parts.Bind(_rewardIconWithText, "_rewardIconWithText");
  parts.Bind(_rewardIcon, "_rewardIcon");
  parts.Bind(_rewardText, "_rewardText");
  _dialogView.Bind(parts);
}

void MessageConfirmationDialogExtendedView::Initialize(const MessageConfirmationDialogExtendedData& data) {
  // The caller's record stays as it was: the hides are appended to a copy, so a caller that
  // shows the same record again does not hide twice (or hide a dialog that is gone).
  MessageConfirmationDialogData copy = data.dialogData;
  auto hide = [weak = weak<MessageConfirmationDialogExtendedView>()] {
    if (auto* self = weak.get()) self->Hide();
  };
  if (copy.onButtonYesPressed)
    copy.onButtonYesPressed = [yes = copy.onButtonYesPressed, hide] {
      yes();
      hide();
    };
  copy.onButtonNoPressed = [no = copy.onButtonNoPressed, hide] {
    if (no) no();
    hide();
  };
  // The embedded panel has no dialog of its own: every hide goes through the actions above.
  _dialogView.Setup(copy, nullptr);
  if (!data.sprite.empty()) _rewardIcon->SetSprite(data.sprite);
  _rewardText->SetText(data.extText);
}

// ---- UniversalDialog

engine::Routine UniversalDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<UniversalDialogView>::OnShow(state, parameter);
  auto* popup = std::any_cast<PopupSimpleShow>(&parameter);
  if (!popup) co_return;
  if (popup->type == PopupSimpleShow::Types::notClosed) BlockClosing();
  if (auto* view = _view()) view->Initialize(*popup);
}

void UniversalDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<UniversalDialog>::BindTemplateParts(parts);
  parts.Bind(titleText, "titleText");
  parts.Bind(descriptionText, "descriptionText");
  parts.Bind(buttonText, "buttonText");
  parts.Bind(titleImg, "titleImg");
  parts.Bind(bodyImg, "bodyImg");
  parts.Bind(exitBtn, "exitBtn");
  parts.Bind(backBtn, "backBtn");
  parts.Bind(actionBtn, "actionBtn");
  // The template's own bindings: the exit cross closes as a close click, the dimmed back area
  // closes while it is enabled.
  BindClick(exitBtn, [this] { HideClick(); });
  BindClick(backBtn, [this] { Hide(); });
}

void UniversalDialogView::Initialize(const PopupSimpleShow& popup) {
  titleText->SetText(popup.headerText);
  descriptionText->SetText(popup.bodyText);
  buttonText->SetText(popup.buttonText);
  const std::string resolution = Vorl::Utils::Resolution::currentName();
  auto load = [&](engine::Image* image, const std::string& tpl) {
    // A popup without a picture shows none rather than the template's placeholder.
    SetShown(image, !tpl.empty());
    LoadRemoteImage(image, ReplaceAll(tpl, "{resolution}", resolution));
  };
  load(titleImg, popup.headerImageTemplate);
  load(bodyImg, popup.bodyImageTemplate);
  if (popup.type == PopupSimpleShow::Types::notClosed) {
    SetShown(exitBtn, false);
    backBtn->SetInteractable(false);
  }
  _listeners.Clear();
  if (popup.action == PopupSimpleShow::Actions::store) _listeners.Add(actionBtn, [this] { OpenAppInStore(); });
  else _listeners.Add(actionBtn, [this] { Hide(); });
}

void UniversalDialogView::OpenAppInStore() {
  if (GameConfig::hasInstance()) platform::UrlOpener::Open(GameConfig::instance()->GetStoreUrl());
  Hide();
}

VORL_DIALOG_RESOURCE(MessageDialog, "MessageDlg", MessageDialogView)
VORL_DIALOG_RESOURCE(MessageInfoDialog, "MessageInfoDlg", MessageInfoDialogView)
VORL_DIALOG_RESOURCE(MessageConfirmationDialog, "MessageConfirmationDlg", MessageConfirmationDialogView)
VORL_DIALOG_RESOURCE(MessageConfirmationToggleDialog, "MessageConfirmationToggleDlg", MessageConfirmationToggleDialogView)
VORL_DIALOG_RESOURCE(MessageConfirmationDialogExtended, "MessageConfirmationExtDlg", MessageConfirmationDialogExtendedView)
VORL_DIALOG_RESOURCE(UniversalDialog, "UniversalDlg", UniversalDialogView)

VORL_GALLERY_SAMPLE(MessageDialog, "default", [] {
  return std::any(MessageDialogData{"You were banned", "You cannot enter rooms for 15 minutes.", "OK", nullptr, false});
})
VORL_GALLERY_SAMPLE(MessageInfoDialog, "reward", [] {
  return std::any(MessageInfoDialog::ShowParameters{"Well done!", "Your daily bonus is waiting for you.", "Collect",
                                                    "gallery", nullptr, 150});
})
VORL_GALLERY_SAMPLE(MessageConfirmationDialog, "default", [] {
  MessageConfirmationDialogData data;
  data.title = "Leave the match?";
  data.description = "Your progress in this round will be lost.";
  data.onButtonYesPressed = [] {};
  return std::any(data);
})
VORL_GALLERY_SAMPLE(MessageConfirmationToggleDialog, "default", [] {
  MessageConfirmationToggleDialogData data;
  data.title = "Block this player?";
  data.onButtonYesPressed = [](bool) {};
  data.toggleValue = true;
  return std::any(data);
})
VORL_GALLERY_SAMPLE(MessageConfirmationDialogExtended, "default", [] {
  MessageConfirmationDialogExtendedData data;
  data.dialogData.title = "Open the box?";
  data.dialogData.description = "Spend your key to open the magic box.";
  data.dialogData.onButtonYesPressed = [] {};
  data.extText = "×1";
  return std::any(data);
})
VORL_GALLERY_SAMPLE(UniversalDialog, "store", [] {
  PopupSimpleShow popup;
  popup.type = PopupSimpleShow::Types::closed;
  popup.action = PopupSimpleShow::Actions::store;
  popup.headerText = "A new season begins";
  popup.bodyText = "Update the app to meet the new gifts and frames.";
  popup.buttonText = "Update";
  return std::any(popup);
})

}  // namespace Vorl::UI::Dialogs
