#pragma once
// Progression and event dialogs in their least form (see PendingDialog.h): what the facade files.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "net/records/TaskRecords.h"
#include "dialogs/PendingDialog.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/TimerBase.h"
#include "dialogs/progress/FreeNoviceCoinsDialog.h"
#include "dialogs/progress/VorlPassPurchaseDialogs.h"

namespace engine {
class Text;
}
namespace Vorl::Config {
struct RatingsRewardByInterval;
enum class RatingTopType;
}
namespace Vorl {
class IDailyTask;
class PlayerStats;
}


namespace Vorl::FeatureDialogs {

using DailyTaskTabPanel = UI::DailyTaskTabPanel;

using VpFullScreenOpenParams = UI::VpFullScreenOpenParams;

// AlbumsPromoDialog: AlbumsPromoDialog.h.
// ClanLeaguePromoDialog: ClanLeaguePromoDialog.h.
VORL_PENDING_DIALOG(DailyTasksListDialog)
VORL_PENDING_DIALOG(LeagueOnboardingDialog)
VORL_PENDING_DIALOG(LeaguePromoDialog)

// Why the league passes cannot be bought now (the league not active): the text it is opened with.
class LeaguepassUnavailableDialogView;
class LeaguepassUnavailableDialog : public UI::ADialogWith<std::string, LeaguepassUnavailableDialogView> {
 public:
  VORL_UI_MODEL(LeaguepassUnavailableDialog)
};
class LeaguepassUnavailableDialogView : public UI::AnimatedAppearDialogView<LeaguepassUnavailableDialog> {
 public:
  void Fill(const std::string& descriptionMsg) { Initialize(descriptionMsg); }
  void Initialize(const std::string& descriptionMsg);
  engine::Text* description() const { return _description; }

 private:
  VORL_PART(engine::Text, _description);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
};
VORL_PENDING_DIALOG(NewLeagueLevelsUnlockedDialog)
// The room's multi-quest: the quests of the bottle room or of the truth-or-dare room.
VORL_PENDING_DIALOG_BEGIN(MultiQuestTasksDialog)
  struct ShowParameters {
    Config::DailyTaskType dailyTaskType = Config::DailyTaskType::MultiBottleRoom;
  };
VORL_PENDING_DIALOG_END
// The quest groups of the multi-quest, opened from the story's quests button while it runs.
VORL_PENDING_DIALOG(MultiQuestGroupsDialog)
// A master's quest about a padawan: the master's words to the padawan, the accept and the refuse.
// A quest waiting to start is started or refused through the masters controller with the words as
// written; a refusal of either keeps the dialog open with the error and the words, and the buttons
// come back. A quest that does not wait runs the opener's accept once and closes.
class MastersQuestDialogView;
class MastersQuestDialog : public UI::ADialogWith<UI::MastersQuestParameters, MastersQuestDialogView> {
 public:
  VORL_UI_MODEL(MastersQuestDialog)
  using ShowParameters = UI::MastersQuestParameters;
  void OnAcceptPressed(const std::string& chatMessage);
  void OnRefusePressed();
  // The quest's id while it waits to start and the masters controller is at hand; 0 otherwise.
  uint32_t WaitingQuestId() const;
};
class MastersQuestDialogView : public UI::AnimatedAppearDialogView<MastersQuestDialog> {
 public:
  void Fill(const UI::MastersQuestParameters& parameters);
  void DisableButtons();
  // The request was refused: the error under the words, and the buttons again.
  void ShowError(const std::string& error);
  engine::Text* errorText() const { return _errorText; }
  engine::InputField* input() const { return _input; }
  engine::Text* titleText() const { return _titleText; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::Text, _acceptButtonText);
  VORL_OPTIONAL_PART(engine::Text, _errorText);
  VORL_OPTIONAL_PART(engine::InputField, _input);
  VORL_BUTTON(_acceptButton, OnAcceptPressed());
  VORL_OPTIONAL_BUTTON(_refuseButton, OnRefusePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void OnAcceptPressed();
  void OnRefusePressed();
};
VORL_PENDING_DIALOG(TaskFinishedDialog)
// VorlPassEndDialog and the end-is-near dialogs: VorlPassEndIsNearDialogs.h.
// VorlPassFullScreenPromoDialog: VorlPassEndIsNearDialogs.h.
// VorlPassPointsRewardDialog: VorlPassPointsRewardDialog.h.
// VorlPassPromoMultipageDialog: VorlPassPromoMultipageDialog.h.
// The vorl points limit for the league was reached: a countdown to the tour's end, which is the
// options' load time plus the league's `expire` (the seconds left when the options arrived).
class VorlesLimitForLeagueDialogView;
class VorlesLimitForLeagueDialog : public UI::ADialogWithStatistics<VorlesLimitForLeagueDialogView> {
 public:
  VORL_UI_MODEL(VorlesLimitForLeagueDialog)
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  // The tour's end in Unix seconds; 0 without a league or options.
  static int64_t LeagueEndsAt(PlayerStats* player);
};
class VorlesLimitForLeagueDialogView : public UI::AnimatedAppearDialogView<VorlesLimitForLeagueDialog> {
 public:
  void SetEndTime(int64_t unixSeconds);
  Widgets::Timer* timer() const { return _timer; }

 private:
  VORL_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
};
// StickersBoostersDialog: StickersBoostersDialog.h.

}  // namespace Vorl::FeatureDialogs
