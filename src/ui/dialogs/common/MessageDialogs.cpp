/*
 * Fills the message and confirmation dialogs from the caller's record and wires their buttons.
 * Actions that change between shows are either added through _listeners after a Clear or kept in a
 * member that the view's own press handler calls. ConfirmationPanel carries the yes and no logic
 * for both the plain and the extended confirmation; the extended one passes actions that already
 * hide the dialog, and no hide of its own. What may close a dialog is decided twice: OnParameter
 * tells the model, and the view governs its background or exit controls.
 */
#include "ui/dialogs/common/MessageDialogs.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "engine/device/Log.h"
#include "engine/ui/UiElements.h"
#include "platform/UrlOpener.h"
#include "ui/widgets/RewardIconWithText.h"

namespace Vorl::UI::Dialogs {

using Network::Events::PopupSimpleShow;

namespace {
const char* kYesActionMissing = "Action for \"Yes\" button is null!";

// Skips a null graphic, so a part the layout lacks does not stop the rest from being coloured.
void Colour(engine::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}
}  // namespace

// ---- MessageDialog

void MessageDialogView::Fill(const MessageDialogData& data) {
  _title->SetText(data.title);
  _description->SetText(data.description);
  _buttonTxt->SetText(data.button);
  _listeners.Clear();
  auto hide = [this] { Hide(); };
  if (data.onButtonPressed) {
    // No hide is added beside the caller's action, so closing the dialog is up to that action.
    _listeners.Add(_button, data.onButtonPressed);
    // With the flag set, back and close also run the caller's action, so the player cannot leave
    // without it. Otherwise they just hide the dialog and the action does not run.
    if (data.isSameLogicForHideButton) {
      _listeners.Add(_backButton, data.onButtonPressed);
      _listeners.Add(_closeButton, data.onButtonPressed);
    } else {
      _listeners.Add(_backButton, hide);
      _listeners.Add(_closeButton, hide);
    }
  } else {
    // Without an action the dialog is a plain notice, and all three buttons hide it.
    _listeners.Add(_button, hide);
    _listeners.Add(_backButton, hide);
    _listeners.Add(_closeButton, hide);
  }
}

// ---- MessageInfoDialog

void MessageInfoDialogView::Fill(const MessageInfoDialog::ShowParameters& parameters) {
  // Kept in the member because the press comes after the caller's parameters were read.
  _onButtonPressed = parameters.onButtonPressed;
  _title->SetText(parameters.title);
  _description->SetText(parameters.description);
  _buttonText->SetText(parameters.buttonText);
  // Only a reward other than 0 switches the panel on; 150 is shown as "150".
  if (parameters.rewardCoins != 0) {
    _rewardPanel->SetActive(true);
    _rewardAmount->SetText(std::to_string(parameters.rewardCoins));
  }
}

void MessageInfoDialogView::OnButtonPressed() {
  RunOnce(_button, [this] {
    if (_onButtonPressed) _onButtonPressed();
    Hide();
  });
}

// ---- Confirmation

void ConfirmationPanel::Bind(const engine::TemplateParts& parts) {
  BindDeclaredParts(parts);
  // Must follow the binding, which supplies _backImage. Setup may replace the sprite later, and
  // this copy brings the template's own back for a record that names none.
  _defaultBackSprite = _backImage->sprite();
}

void ConfirmationPanel::Setup(const MessageConfirmationDialogData& data, IDialogView& view, std::function<void()> hide) {
  // The yes action is required. The check comes before anything is touched, so a record without it
  // changes neither the texts nor the listeners.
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
  // Markup wins over the plain description when both are given; with neither, the line is hidden.
  if (!data.descriptionMarkup.empty()) _description->SetMarkup(data.descriptionMarkup);
  else _description->SetText(data.description);
  SetShown(_description, !data.description.empty() || !data.descriptionMarkup.empty());
  _buttonYesTxt->SetText(data.buttonTextYes.empty() ? Loc("yes", "Yes") : data.buttonTextYes);
  _buttonNoTxt->SetText(data.buttonTextNo.empty() ? Loc("no", "No") : data.buttonTextNo);

  _listeners.Clear();
  // One press hides once, even when the caller's action hides the dialog itself.
  auto hideOnce = [hide = std::move(hide), hidden = std::make_shared<bool>(false)] {
    // The flag is shared because hideOnce is copied into both listeners: once one button has
    // hidden the dialog, the other's copy does nothing. It is set before hide runs, so a nested
    // call stops here too. Each Setup makes a new flag, so the next show can hide again.
    if (*hidden) return;
    *hidden = true;
    if (hide) hide();
  };
  // Taken as local pointers so that the listeners need not capture the panel. They do hold the
  // view by reference, so the view has to outlive them.
  engine::Button* yesButton = _yesButton;
  engine::Button* noButton = _noButton;
  _listeners.Add(_yesButton, [&view, yesButton, yes = data.onButtonYesPressed, hideOnce] {
    view.RunOnce(yesButton, [yes, hideOnce] {
      // The caller's action runs before the hide, while the dialog is still up.
      yes();
      hideOnce();
    });
  });
  _listeners.Add(_noButton, [&view, noButton, no = data.onButtonNoPressed, hideAnyway = data.hideAnyway, hideOnce] {
    view.RunOnce(noButton, [no, hideAnyway, hideOnce] {
      // Three cases: no action hides at once; an action with hideAnyway runs and then hides; an
      // action without it leaves the dialog open until the caller closes it.
      if (no) {
        no();
        if (hideAnyway) hideOnce();
      } else {
        hideOnce();
      }
    });
  });
}

void MessageConfirmationDialog::OnParameter(const MessageConfirmationDialogData& data) {
  // A kept model shown again replaces its hide action instead of adding a second one.
  onHide.RemoveRegistration(_onHideRegistration);
  // A record without onHide resets the number to 0, so the next show does not try to remove the
  // old registration a second time.
  _onHideRegistration = data.onHide ? onHide.Add(data.onHide) : 0;
  SetCanClose(!data.blockHideFromBackClick);
}

void MessageConfirmationDialogView::Fill(const MessageConfirmationDialogData& data) {
  // The hide is wrapped in WhileAlive because copies of it live on in listeners after this call.
  _panel.Setup(data, *this, WhileAlive(this, [](MessageConfirmationDialogView& self) { self.Hide(); }));
}

void MessageConfirmationDialogView::OnBackgroundPressed() {
  // The flag is the one the panel took from its last accepted record.
  if (!_panel.blockHideFromBackClick()) Hide();
}

// ---- Toggle confirmation

void MessageConfirmationToggleDialog::OnYesPressed(bool value) { SendPopupButtonClick(value ? "True" : "False", _customStatRef); }

void MessageConfirmationToggleDialogView::Fill(const MessageConfirmationToggleDialogData& data) {
  // As in the panel, a record without a yes action is logged and leaves the view as it was.
  if (!data.onButtonYesPressed) {
    Logg::LogError(kYesActionMissing);
    return;
  }
  _onButtonYesPressed = data.onButtonYesPressed;
  Colour(_yesButtonImage, data.colorYesButton);
  Colour(_noButtonImage, data.colorNoButton);
  Colour(_title, data.colorTitle);
  Colour(_toggleDescription, data.colorToggleDescription);
  Colour(_background, data.colorBackground);
  Colour(_backgroundFrame, data.colorFrameBackground);
  // Children without a Graphic are passed over, and so is a layout without the group.
  if (_toggleGraphics)
    for (auto* child : _toggleGraphics->children())
      if (auto* graphic = child->FindComponent<engine::Graphic>()) graphic->SetColor(data.colorToggle);
  if (data.titleMarkup.empty()) _title->SetText(data.title);
  else _title->SetMarkup(data.titleMarkup);
  _toggleDescription->SetText(data.toggleDescription.empty() ? Loc("dont_show_again", "Dont show again")
                                                              : data.toggleDescription);
  _buttonYesTxt->SetText(data.buttonTextYes.empty() ? Loc("yes", "Yes") : data.buttonTextYes);
  _buttonNoTxt->SetText(data.buttonTextNo.empty() ? Loc("no", "No") : data.buttonTextNo);
  // Set without notifying, so that filling the view does not look like the player's own change.
  _toggle->SetIsOnWithoutNotify(data.toggleValue);
  _blockHideFromBackClick = data.blockHideFromBackClick;
}

void MessageConfirmationToggleDialogView::OnYesPressed() {
  RunOnce(_yesButton, [this] {
    // Read once before the action runs, so the caller and the statistic get the same value even if
    // the action alters the toggle.
    const bool value = _toggle->isOn();
    if (_onButtonYesPressed) _onButtonYesPressed(value);
    if (auto* model = _model()) model->OnYesPressed(value);
    Hide();
  });
}

void MessageConfirmationToggleDialogView::OnBackgroundPressed() {
  if (!_blockHideFromBackClick) Hide();
}

// ---- Extended confirmation

void MessageConfirmationDialogExtended::OnParameter(const MessageConfirmationDialogExtendedData& data) {
  // The closing rule and the hide action come from the nested dialogData, and replace those of an
  // earlier show.
  SetCanClose(!data.dialogData.blockHideFromBackClick);
  onHide.RemoveRegistration(_onHideRegistration);
  _onHideRegistration = data.dialogData.onHide ? onHide.Add(data.dialogData.onHide) : 0;
}

void MessageConfirmationDialogExtendedView::Fill(const MessageConfirmationDialogExtendedData& data) {
  // The caller's record stays as it was: the hides are appended to a copy, so a caller that
  // shows the same record again does not hide twice (or hide a dialog that is gone).
  MessageConfirmationDialogData copy = data.dialogData;
  std::function<void()> hide = WhileAlive(this, [](MessageConfirmationDialogExtendedView& self) { self.Hide(); });
  // A missing yes action stays missing, so that Setup still logs it. Wrapping it regardless would
  // pass that check and then call an empty function on the press.
  if (copy.onButtonYesPressed)
    copy.onButtonYesPressed = [yes = copy.onButtonYesPressed, hide] {
      yes();
      hide();
    };
  // The no action is wrapped in any case, so Setup finds one to run and the dialog hides even when
  // the caller gave none. The capture takes the old action before the assignment replaces it.
  copy.onButtonNoPressed = [no = copy.onButtonNoPressed, hide] {
    if (no) no();
    hide();
  };
  // The embedded panel has no dialog of its own: every hide goes through the actions above.
  _dialogView.Setup(copy, *this, nullptr);
  // The reward in the secondary colour, through the game's own component when the layout has it.
  if (auto* reward = _rewardIconWithText->FindComponent<Widgets::RewardIconWithText>()) {
    reward->Init(data.sprite, data.extText, false);
    // The component has received both the picture and the text, so the separate icon and label
    // below serve only layouts without it.
    return;
  }
  // An empty sprite name keeps the template's icon.
  if (!data.sprite.empty()) _rewardIcon->SetSprite(data.sprite);
  _rewardText->SetText(data.extText);
}

// ---- UniversalDialog

void UniversalDialog::OnParameter(const PopupSimpleShow& popup) {
  // Blocks closing on the model's side; the view's Fill takes care of the exit and back buttons.
  if (popup.type == PopupSimpleShow::Types::notClosed) BlockClosing();
}

void UniversalDialogView::Fill(const PopupSimpleShow& popup) {
  titleText->SetText(popup.headerText);
  descriptionText->SetText(popup.bodyText);
  buttonText->SetText(popup.buttonText);
  // Read once, so both pictures are requested for the same resolution.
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
    // The back button stays visible but no longer reacts, while the exit button is hidden.
    backBtn->SetInteractable(false);
  }
  _listeners.Clear();
  // Only the store action leaves the app; any other value makes the button a plain close.
  if (popup.action == PopupSimpleShow::Actions::store) _listeners.Add(actionBtn, [this] { OpenAppInStore(); });
  else _listeners.Add(actionBtn, [this] { Hide(); });
}

void UniversalDialogView::OpenAppInStore() {
  // Without a GameConfig there is no address to open, and the press only hides the dialog.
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
  // The null action makes all three buttons of this sample hide the dialog.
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
  // Does nothing, but has to be there: without a yes action Setup would return before filling the
  // panel.
  data.onButtonYesPressed = [] {};
  return std::any(data);
})
VORL_GALLERY_SAMPLE(MessageConfirmationToggleDialog, "default", [] {
  MessageConfirmationToggleDialogData data;
  data.title = "Block this player?";
  // Needed for the same reason, as this view's Fill also refuses a record without it.
  data.onButtonYesPressed = [](bool) {};
  data.toggleValue = true;
  return std::any(data);
})
VORL_GALLERY_SAMPLE(MessageConfirmationDialogExtended, "default", [] {
  MessageConfirmationDialogExtendedData data;
  data.dialogData.title = "Open the box?";
  data.dialogData.description = "Spend your key to open the magic box.";
  // Fill wraps this empty action with the hide, so pressing yes in the gallery closes the dialog.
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
