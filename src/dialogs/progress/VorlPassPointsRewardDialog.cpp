/*
 * Shows the points earned in a league tour and lets the player collect them. Opening unpacks the
 * reward and has the view fill its texts and conditions and queue the flight of points before the
 * dialog appears. The button starts that flight, and its end leads to the model's Hide, which
 * calls the opener back and then hides the view. The view keeps its own copy of the reward,
 * because the hint is written only when it is asked for.
 */
#include "dialogs/progress/VorlPassPointsRewardDialog.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/lists/ConditionCheckComponent.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(VorlPassPointsRewardDialog, "VorlPassPointsRewardDlg", VorlPassPointsRewardDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassPointsRewardDialogKey, VorlPassPointsRewardDialog)

engine::Routine VorlPassPointsRewardDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) {
  if (given) {
    // Kept until Hide runs; a null callback is allowed and simply means nobody is told.
    _onCompleted = given->onCompleted;
    // The cast matches the exact type only. A pointer to const, or the reward itself instead of a
    // shared pointer, gives null here and ends in the log line below. The dialog is then still
    // shown, but unfilled.
    const auto* reward = std::any_cast<std::shared_ptr<VorlPassPointsReward>>(&given->reward);
    if (reward && *reward) {
      // Filled before the base show is awaited, so the texts and the state are in place when the
      // dialog appears.
      if (auto* view = _view()) view->Initialize(**reward);
    } else {
      Logg::LogError("[VorlPassPointsRewardDialog] shown without its reward");
    }
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void VorlPassPointsRewardDialog::Hide() {
  // The exchange empties the member before the call, so a second Hide, even one made from inside
  // the callback, does not tell the opener twice.
  if (auto done = std::exchange(_onCompleted, nullptr)) done();
  if (auto* view = _view()) view->Hide();
}

int VorlPassPointsRewardDialogView::StateOf(int32_t currentPoints, int32_t maxPoints) {
  // A league without a maximum has no share to show: the first state, never a division by 0.
  if (maxPoints <= 0) return 1;
  // Both sides become float first; whole-number division would turn 150 of 200 into 0.
  const float r = static_cast<float>(currentPoints) / static_cast<float>(maxPoints);
  // With a maximum of 200, 39 points give 0.195 and state 1, 40 give 0.2 and state 2, and 200 or
  // more give state 3.
  return r >= 1.0f ? 3 : r >= 0.2f ? 2 : 1;
}

void VorlPassPointsRewardDialogView::Initialize(const VorlPassPointsReward& reward) {
  // OnHintPressed reads this after the caller's reference may be gone, so the view needs an object
  // of its own.
  _reward = std::make_shared<VorlPassPointsReward>(reward);
  // Stand for a part the reward does not carry. They are static because the references below are
  // bound to them, and their members then show their default values instead of a null being
  // followed.
  static const VorlPassPointsRewardInfo kNoInfo;
  static const VorlPassPointsInfo kNoPoints;
  const VorlPassPointsRewardInfo& info = reward.vorlPassPointsRewardInfo ? *reward.vorlPassPointsRewardInfo : kNoInfo;
  const VorlPassPointsInfo& points = reward.vorlPassPoints ? *reward.vorlPassPoints : kNoPoints;
  _state = StateOf(points.currentPoints, info.maxPoints);
  if (_currentPointsText) {
    const std::string current = std::to_string(points.currentPoints), max = std::to_string(info.maxPoints);
    // The current number is coloured only while it is short of the maximum: 70 of 200 is coloured,
    // 200 of 200 is plain.
    _currentPointsText->SetMarkup(points.currentPoints >= info.maxPoints ? engine::Markup::Format("{0} / {1}", {{"{0}", current}, {"{1}", max}})
                                                                         : engine::Markup::Format("<color=#EF2058>{0}</color> / {1}", {{"{0}", current}, {"{1}", max}}));
  }
  // The state picks the text: state 2 reads the key ending in _2. All three keys share one default
  // sentence, so a new state needs a key of its own.
  if (_descriptionText)
    _descriptionText->SetText(UI::Dialogs::Loc("ostrel_vp_points_reward_dlg_description_" + std::to_string(_state),
                                               "Meet the conditions and get even more Vorl Pass points!"));
  const std::string star = "⭐";
  if (_participationConditionView)
    _participationConditionView->Initialize(
        {UI::Dialogs::Loc("ostrel_for_participation_competitions_title", "For participation in competitions"),
         std::to_string(info.pointsForPassingScore) + " " + star},
        points.isPassingScore);
  // Unlike the other two conditions, which come as ready flags, this one is worked out here: it is
  // met once the activity points reach their maximum, so 30 of 50 is not met and 50 of 50 is.
  if (_activityConditionView)
    _activityConditionView->Initialize({UI::Dialogs::Loc("ostrel_for_game_activity_title", "For game activity"),
                                        std::to_string(points.currentPointsForActivity) + " / " + std::to_string(info.maxPointsForActivity) + " " + star},
                                       points.currentPointsForActivity >= info.maxPointsForActivity);
  if (_winConditionView)
    _winConditionView->Initialize({UI::Dialogs::Loc("ostrel_for_first_place_in_league_title", "For first place in league"),
                                   std::to_string(info.pointsForWin) + " " + star},
                                  points.isWin);
  // Queued now, flown at the button.
  if (Widgets::FlyingPrizesAnimator::hasInstance() && points.currentPoints > 0)
    Widgets::FlyingPrizesAnimator::instance()->Animate(ProductType::VorlPassPoints, _animationStartPoint, points.currentPoints, nullptr);
}

// The constructor forbids ordinary closing, so this is the way out for the player. The click is
// reported first, then the dialog hides either after the flight or at once.
void VorlPassPointsRewardDialogView::GetRewardPressed() {
  VorlPassPointsRewardDialog* model = _model();
  if (!model) return;
  RunOnce(_getRewardButton, [this, model] {
    model->GetReward();
    // The flight may end after the dialog has been destroyed. The weak pointer then fails to lock
    // and nothing is called, where a captured raw pointer would dangle.
    std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
    auto hide = [held] {
      if (auto dialog = std::dynamic_pointer_cast<VorlPassPointsRewardDialog>(held.lock())) dialog->Hide();
    };
    // Without an animator there is no flight to wait for, and hiding directly keeps the dialog
    // from staying open for good. The returned handle is kept in the view so that OnHide can let
    // go of it.
    if (Widgets::FlyingPrizesAnimator::hasInstance()) _animationSequenceCoroutine = Widgets::FlyingPrizesAnimator::instance()->Flush(hide, nullptr);
    else hide();
  });
}

void VorlPassPointsRewardDialogView::OnHintPressed() {
  const VorlPassPointsRewardInfo* info = _reward && _reward->vorlPassPointsRewardInfo ? _reward->vorlPassPointsRewardInfo.get() : nullptr;
  // The amounts come from the reward's info, so without it the hint stays as it was rather than
  // showing made-up zeros.
  if (!info || !_hintText) return;
  std::string text = UI::Dialogs::Loc("ostrel_vp_points_reward_dlg_hint_title",
                                      "You receive a fixed number of Vorl Pass points when you reach the minimum required league score.");
  text = Utils::TextUtils::ReplaceAll(text, "{amount1}", std::to_string(info->leaguePointsToVorlPassPoint) + " 🏆");
  text = Utils::TextUtils::ReplaceAll(text, "{amount2}", std::to_string(info->maxPointsForActivity) + "⭐");
  text = Utils::TextUtils::ReplaceAll(text, "{amount3}", std::to_string(info->pointsForWin) + "⭐");
  _hintText->SetText(text);
  // Each press flips the hint: a hidden text appears and a visible one goes away.
  _hintText->sceneObject()->SetActive(!_hintText->sceneObject()->isActive());
  if (auto* model = _model()) model->SendStat("show_hint");
}

void VorlPassPointsRewardDialogView::OnHide() {
  // The flight's handle is dropped before the base class does its own hiding, so a hidden view no
  // longer holds on to it.
  _animationSequenceCoroutine = {};
  UI::AnimatedAppearDialogView<VorlPassPointsRewardDialog>::OnHide();
}

namespace {

std::shared_ptr<VorlPassPointsReward> SampleReward() {
  auto reward = std::make_shared<VorlPassPointsReward>();
  reward->vorlPassPointsRewardInfo = std::make_shared<VorlPassPointsRewardInfo>(VorlPassPointsRewardInfo{20, 50, 30, 100, 200});
  reward->vorlPassPoints = std::make_shared<VorlPassPointsInfo>(VorlPassPointsInfo{70, 30, false, true});
  return reward;
}

}  // namespace

// The reward is wrapped as the very shared pointer type OnShowWith casts to. The null callback
// means that Hide has no opener to tell.
VORL_GALLERY_SAMPLE(VorlPassPointsRewardDialog, "default", [] {
  return std::any(VorlPassPointsRewardDialog::ShowParameters{std::any(SampleReward()), nullptr});
})

}  // namespace Vorl::FeatureDialogs
