#pragma once
// The truth-or-dare notices the server pushes: the verdict on the player's answer (its title, text
// and picture by the verdict), how the voting options work, and the warning about strikes.

#include <vector>

#include "net/records/TruthOrDareRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/ToDVoteInfoNotificationData.h"

namespace Vorl::UI::Dialogs {

// ---- The verdict

struct ToDVoteInfoDialogParameters {
  Config::ToDInfoTypeEnum infoTypeEnum = Config::ToDInfoTypeEnum::None;
};

class ToDVoteInfoDialogView;
class ToDVoteInfoDialog : public ADialogWith<ToDVoteInfoDialogParameters, ToDVoteInfoDialogView> {
 public:
  VORL_UI_MODEL(ToDVoteInfoDialog)
  using ShowParameters = ToDVoteInfoDialogParameters;
  void OnButtonPressed() { SendPopupButtonClick("ok"); }

 protected:
  // The statistics name the verdict.
  void OnParameter(const ToDVoteInfoDialogParameters& parameters) override;
};

class ToDVoteInfoDialogView : public AnimatedAppearDialogView<ToDVoteInfoDialog> {
 public:
  void Fill(const ToDVoteInfoDialogParameters& parameters);
  std::string shownTitle() const;
  std::string shownDescription() const;

 private:
  void OnButtonPressed();
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::Image, _todIcon);
  VORL_BUTTON(_okButton, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<ToDVoteInfoNotificationData> _notificationDatas = ToDVoteInfoNotificationDatas();
};

// ---- How voting works

class ToDVoteOptionsDialogView;
class ToDVoteOptionsDialog : public ADialogWithStatistics<ToDVoteOptionsDialogView> {
 public:
  VORL_UI_MODEL(ToDVoteOptionsDialog)
  void OnButtonPressed() { SendPopupButtonClick("perfect"); }
};

class ToDVoteOptionsDialogView : public AnimatedAppearDialogView<ToDVoteOptionsDialog> {
 private:
  void OnButtonPressed();
  VORL_BUTTON(_okButton, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- The strike warning

class ToDStrikeWarningDialogView;
class ToDStrikeWarningDialog : public ADialogWithStatistics<ToDStrikeWarningDialogView> {
 public:
  VORL_UI_MODEL(ToDStrikeWarningDialog)
};

class ToDStrikeWarningDialogView : public AnimatedAppearDialogView<ToDStrikeWarningDialog> {
 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::UI::Dialogs
