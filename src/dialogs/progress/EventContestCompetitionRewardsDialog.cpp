/*
 * Reads a contest result from the module configuration, shows it, and lets one button collect it.
 * Showing hands the record to the view, which fills its texts, image and prize panel in one of two
 * forms, with or without prizes. A press goes back to the model, which sends the request, collects
 * on success, then hides the dialog whatever the answer. The samples at the end put made-up
 * records into the same configuration, so both forms take the normal path.
 */
#include "dialogs/progress/EventContestCompetitionRewardsDialog.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/UiElements.h"
#include "data/player/IRewardsClaim.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::FeatureDialogs {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

VORL_DIALOG_RESOURCE(EventContestCompetitionRewardsDialog, "EventContestCompetitionRewardsDlg", EventContestCompetitionRewardsDialogView)

std::shared_ptr<Config::EventContestReward> EventContestCompetitionRewardsDialog::Announced() {
  auto& modules = Config::ModulesConfig::instance();
  auto config = modules.GetModuleConfig<Config::RewardsConfig>();
  // Having a configuration is not enough, the module must be enabled too. The result is also null
  // when the module is on but its record holds no contest.
  return config && modules.GetModuleEnabled<Config::RewardsConfig>() ? config->eventContest : nullptr;
}

engine::Routine EventContestCompetitionRewardsDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  if (auto* view = _view()) view->Initialize(Announced());
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

engine::Routine EventContestCompetitionRewardsDialog::TakeReward(UI::ProgressStatePtr state) {
  IRewardsClaim* rewards = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->rewardsController : nullptr;
  // The request reports to its own progress, so its outcome can be read below, while the caller's
  // state is completed at the end after success and failure alike.
  auto request = state->SeparateSubProgress(1);
  if (rewards) co_await rewards->GetRewardRequest(request, RewardsType::eventContest);
  else request->SetError("RewardsGetRequest is failed");
  // Without a controller the error set above leads to the other branch, so the pointer is used
  // only where it exists.
  if (request->isSuccess()) rewards->CollectReward(RewardsType::eventContest);
  else Logg::LogError("Take rewards failed: " + request->error());
  // The view is looked up after the wait, not before it, because it may be gone by then.
  if (auto* view = this->view()) view->Hide();
  state->Complete();
}

void EventContestCompetitionRewardsDialogView::Initialize(const std::shared_ptr<Config::EventContestReward>& reward) {
  _rewardData = reward;
  // Without a result the template stays as it is.
  if (!reward) return;
  SetText(_titleText, reward->title);
  // The presence of the prizes record decides, not its content: an empty product list still gets
  // the place text.
  const bool prizes = reward->prizes != nullptr;
  SetShown(_bottomPanel, prizes);
  SetShown(_particles, prizes);
  if (prizes) {
    // With the English text and place 3 the line reads "Reward for 3 place in the contest!".
    SetText(_placeRewardText, UI::Dialogs::ReplaceAll(Loc("ostrel_event_contest_competition_reward_place", "Reward for {place} place in the contest!"),
                                                      "{place}", std::to_string(reward->place)));
    SetText(_buttonText, Loc("ostrel_receive", "Take"));
  } else {
    SetText(_placeRewardText, Loc("ostrel_event_contest_competition_no_reward", "You have not reached the prize!"));
    SetText(_buttonText, Loc("close", "Close"));
  }
  if (_icon) _icon->Load(EventContestResourcesProvider::GetEventContestRemoteImageUrlCompetitionRewards(reward->id), 0.3f);
  // Without prizes the panel gets an empty list, so the null record is not followed.
  if (_prizesPlace) _prizesPlace->Initialize(prizes ? reward->prizes->products : std::vector<ProductBasic>{});
}

void EventContestCompetitionRewardsDialogView::OnButtonClick() {
  // The result is sent with or without prizes: the server stops announcing it.
  auto* model = _model();
  if (!model) return;
  StartRequest(_button, [model](UI::ProgressStatePtr state) { return model->TakeReward(std::move(state)); });
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {
namespace {
std::any AnnounceResult(const char* result) {
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  // The sample's JSON becomes the content of an enabled "rewards" module, which is what Announced
  // looks for.
  modules.UpdateModules({Config::Module{"rewards", true, {result}}});
  return {};
}
}  // namespace

// Third place of a finished event, with coins and event currency.
VORL_GALLERY_SAMPLE(EventContestCompetitionRewardsDialog, "with_prizes", [] {
  return AnnounceResult(R"({"eventContest":{"title":"Autumn fair","id":5,"place":3,
      "prizes":{"products":[{"id":1,"count":500},{"id":63,"count":40}]}}})");
})
// A place without a prize.
VORL_GALLERY_SAMPLE(EventContestCompetitionRewardsDialog, "no_prize",
                    [] { return AnnounceResult(R"({"eventContest":{"title":"Autumn fair","id":5,"place":118}})"); })

}  // namespace Vorl::FeatureDialogs
