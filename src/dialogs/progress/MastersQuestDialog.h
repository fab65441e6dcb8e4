#pragma once
// A master's quest about a padawan, in one of three states. A new quest waits to be started: the
// master may edit the words for the padawan and start it, or refuse it, through the masters
// controller; when the server refuses either, the dialog stays open with the error and the words,
// and the buttons come back. A running quest only informs. A completed quest collects its reward in
// place (the first quest) or leads to the masters screen (a later one).

#include <functional>
#include <memory>
#include <string>

#include "net/records/MastersRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
namespace Vorl {
class DailyTaskItemWithoutButton;
class IDailyTask;
class MastersController;
class Profile;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class MastersQuestDialogView;
class MastersQuestDialog : public UI::ADialogWith<UI::MastersQuestParameters, MastersQuestDialogView> {
 public:
  VORL_UI_MODEL(MastersQuestDialog)
  using ShowParameters = UI::MastersQuestParameters;
  // Starts the waiting quest with the master's words; `onCompleted` once the server agreed.
  void AcceptQuest(uint32_t questId, const std::string& chatMessage, std::function<void()> onCompleted);
  void RefuseQuest(uint32_t questId);
  void GoToMastersScreen();
  void SetStatVal(const std::string& valSuffix);
  void SendButtonStat() const;
  const Config::MastersDailyTaskData* questData() const { return _questData.get(); }

 protected:
  void OnParameter(const UI::MastersQuestParameters& parameters) override;

 private:
  MastersController* masters() const;
  std::function<void()> _onAcceptQuest;
  std::shared_ptr<const Config::MastersDailyTaskData> _questData;
};

class MastersQuestDialogView : public UI::KeyboardMoveDialogView<MastersQuestDialog> {
 public:
  // What the ok button does in the state shown.
  enum class OkAction { Close, Accept, CollectReward, MastersScreen };

  void Fill(const UI::MastersQuestParameters& parameters) { Initialize(parameters.dailyTask, parameters.textForPadawan); }
  void Initialize(const std::shared_ptr<IDailyTask>& dailyTask, const std::string& textForPadawan);
  void SetState(const Config::MastersDailyTaskData& data);
  void OnRefuseButtonPressed();
  void DisableButtons();
  void OnCollectRewardPressed();
  void ShowMastersInfoScreen();
  void OnAcceptQuest(const std::shared_ptr<Profile>& profile);
  // The request was refused: the error under the words, and the buttons again.
  void ShowError(const std::string& error);
  OkAction okAction() const { return _okAction; }
  engine::Text* errorText() const { return _errorText; }
  engine::InputField* input() const { return _input; }
  engine::Text* titleText() const { return _titleText; }
  engine::Text* okButtonText() const { return _okButtonText; }

 private:
  void OnOkPressed();
  VORL_DECLARED_OPTIONAL_PART(DailyTaskItemWithoutButton, _questView);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _okButtonText);
  VORL_BUTTON(_okButton, OnOkPressed());
  VORL_OPTIONAL_BUTTON(_refuseButton, OnRefuseButtonPressed());
  VORL_OPTIONAL_PART(engine::InputField, _input);
  VORL_OPTIONAL_PART(engine::Text, _errorText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::shared_ptr<IDailyTask> _dailyTask;
  OkAction _okAction = OkAction::Close;
};

}  // namespace Vorl::FeatureDialogs
