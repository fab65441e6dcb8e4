#pragma once
// Asks before another player's truth-or-dare answer is reported: the player's name, yes and no.
// Yes runs the reporting action the chat's vote row gave and closes; no only closes.

#include <functional>
#include <memory>

#include "net/records/NameWithIconsData.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

struct ToDVoteReportDialogParameters {
  std::function<void()> onYesPressed;
  // The reported player's name with its icons; none shows no name.
  std::shared_ptr<NameWithIconsData> nameData;
};

class ToDVoteReportDialogView;
class ToDVoteReportDialog : public ADialogWith<ToDVoteReportDialogParameters, ToDVoteReportDialogView> {
 public:
  VORL_UI_MODEL(ToDVoteReportDialog)
  using ShowParameters = ToDVoteReportDialogParameters;

  void OnYes();
  void OnNo();
};

class ToDVoteReportDialogView : public AnimatedAppearDialogView<ToDVoteReportDialog> {
 public:
  void Fill(const ToDVoteReportDialogParameters& parameters);
  bool isNameShown() const;

 private:
  void OnYesPressed();
  void OnNoPressed();
  VORL_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_noButton, OnNoPressed());
};

}  // namespace Vorl::UI::Dialogs
