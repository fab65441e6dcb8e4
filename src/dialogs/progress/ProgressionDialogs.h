#pragma once
// Two league notices, the league pass not on sale (LeaguepassUnavailableDialog) and the vorls a
// league asks for (VorlesLimitForLeagueDialog), and where the other progression dialogs live.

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
#include "dialogs/progress/DailyTasksListDialog.h"
#include "dialogs/progress/FreeNoviceCoinsDialog.h"
#include "dialogs/progress/LeagueNoticeDialogs.h"
#include "dialogs/progress/LeagueOnboardingDialog.h"
#include "dialogs/progress/MastersQuestDialog.h"
#include "dialogs/progress/MultiQuestDialogs.h"
#include "dialogs/progress/TaskFinishedDialog.h"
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
// MultiQuestTasksDialog and MultiQuestGroupsDialog: MultiQuestDialogs.h.
// MastersQuestDialog: MastersQuestDialog.h.
// VorlPassEndDialog and the end-is-near dialogs: VorlPassEndIsNearDialogs.h.
// VorlPassFullScreenPromoDialog: VorlPassEndIsNearDialogs.h.
// VorlPassPointsRewardDialog: VorlPassPointsRewardDialog.h.
// VorlPassPromoMultipageDialog: VorlPassPromoMultipageDialog.h.
// The vorl points limit for the league was reached: a countdown to the tour's end, which is the
// options' load time plus the league's `expire` (the seconds left when the options arrived).
class VorlesLimitForLeagueDialogView;
class VorlesLimitForLeagueDialog : public UI::ADialogWith<UI::NoParameter, VorlesLimitForLeagueDialogView> {
 public:
  VORL_UI_MODEL(VorlesLimitForLeagueDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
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
