/*
 * Offers the rating dialogs and turns presses in their views into rating rules, statistics and
 * follow-up dialogs. OfferRateUsDialog checks the rules, stamps the date and starts a routine that
 * opens the dialog after a delay. A star or like press stores the rating in the model and then
 * calls CheckRateImmediate, so the rating must be set first. ReviewSelect in the shared base
 * applies it and, for three stars or fewer, comes back through ShowSendReviewDialog to open the
 * written review. Sending that review leads to the thanks dialog.
 */
#include "ui/dialogs/common/RateUsDialogs.h"

#include <ctime>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI::Dialogs {

namespace {
// The rate-us settings of the popups module; none until the module arrived.
std::shared_ptr<Config::RateUsConfig> RateUsSettings() {
  auto popups = Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
  return popups ? popups->rateUs : nullptr;
}

engine::Routine ShowRateUsDialogWithDelay(UiTypePtr type) {
  co_await engine::WaitSeconds(RateUsRules::showingDelay);
  // Looked up after the wait, because what exists when the offer is made may be gone 4 s later.
  // With neither Openers nor a UIManager the offer lapses silently.
  if (Openers::hasInstance()) Openers::instance()->ShowDialogImmediately(type, std::any(), false, false);
  else if (auto* manager = UIManager::instance()) manager->ShowDialogOnce(type, std::any());
}

void OpenSendReview(int32_t rating, const std::string& place) {
  if (auto* manager = UIManager::instance()) manager->ShowDialogOnce<SendReviewDialog>(SendReviewDialogData{rating, place});
}
}  // namespace

void OfferRateUsDialog(UiTypePtr type) {
  if (!RateUsRules::CanShow()) return;
  // The cooldown counts from the offer, not from the dialog appearing. IsCooldown reads this text
  // back with std::stoll, so it must stay a plain decimal number of seconds.
  engine::Preferences::SetString("rateUsShowedDate", std::to_string(static_cast<int64_t>(std::time(nullptr))));
  // On the persistent host: the offer survives the screen changing meanwhile.
  Merovint::Utils::CoroutinesHost::StartCoroutine(ShowRateUsDialogWithDelay(type));
}

// ---- RateUsDialog

engine::Routine RateUsDialog::OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) {
  // Clears the stars and hides the second state before the show step, so a prompt shown again does
  // not start with the earlier picture. The statistic waits until that step is done.
  if (auto* view = _view()) view->Initialize();
  co_await ADialogWith::OnShowWith(std::move(state), given);
  Statistic::Send("popup_rate_us_shown", "rate_us", place());
}

// Four or five stars are applied at once. One to three only stay stored: the player can still pick
// another star, or press the review button, which calls ReviewSelect itself.
void RateUsDialog::CheckRateImmediate() {
  if (userStarsReview > 3) ReviewSelect();
}

void RateUsDialog::ShowSendReviewDialog(int32_t rating, const std::string& place) { OpenSendReview(rating, place); }

void RateUsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<RateUsDialog>::BindTemplateParts(parts);
  // Pushed in order, so star 1 sits at index 0, which ChangeSpritesOnStars relies on. The handler
  // copies i, since the loop variable is gone by the time a star is pressed.
  for (int i = 1; i <= 5; ++i) {
    engine::Image* star = nullptr;
    parts.Bind(star, "_star" + std::to_string(i));
    _starButtonImg.push_back(star);
    BindClick(star->sceneObject()->FindComponent<engine::Button>(), [this, i] { OnRatePressed(i); });
  }
  _stateBAnimator = StandardDialogView::FindAnimator(_stateB);
}

void RateUsDialogView::Initialize() {
  _title->SetText(Loc("ostrel_rate_us_title", "Rate Us!"));
  ChangeSpritesOnStars(0);
  SetShown(_stateB, false);
}

// CheckRateImmediate comes last because it reads the stored rating and may hide the view. A press
// on star 2 lights two stars, opens the second state and waits; a press on star 5 goes on to the
// store.
void RateUsDialogView::OnRatePressed(int amount) {
  auto* model = _model();
  if (!model) return;
  model->SetUserRating(amount);
  ChangeSpritesOnStars(amount);
  SetShown(_stateB, true);
  if (_stateBAnimator) _stateBAnimator->SetBool("visible", true);
  model->CheckRateImmediate();
}

// With amount 3 the indices 0 to 2 get the active sprite and 3 and 4 the normal one; amount 0
// clears the row.
void RateUsDialogView::ChangeSpritesOnStars(int amount) {
  for (int i = 0; i < static_cast<int>(_starButtonImg.size()); ++i)
    _starButtonImg[i]->SetSprite(i < amount ? _activeStarSprite : _normalStarSprite);
}

void RateUsDialogView::OnGiveReviewPressed() {
  RunOnce(_giveReviewButton, [this] {
    if (auto* model = _model()) model->ReviewSelect();
  });
}

void RateUsDialogView::OnDontShowAgainPressed() {
  RunOnce(_dontShowAgainButton, [this] {
    if (auto* model = _model()) model->DontShowAgainSelect();
  });
}

void RateUsDialogView::OnLaterPressed() {
  RunOnce(_laterButton, [this] {
    if (auto* model = _model()) model->LaterSelect();
    Hide();
  });
}

void RateUsDialogView::OnCloseBackPressed() {
  if (auto settings = RateUsSettings(); settings && settings->isCloseByCross) return;
  OnClosePressed();
}

void RateUsDialogView::OnClosePressed() {
  RunOnce(_closeButton, [this] {
    if (auto* model = _model()) model->CloseSelect();
    HideClick();
  });
}

// ---- RateUsDialogWoman

engine::Routine RateUsDialogWoman::OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  Statistic::Send("popup_rate_us_shown", "rate_us_woman", place());
}

void RateUsDialogWoman::ShowSendReviewDialog(int32_t rating, const std::string& place) { OpenSendReview(rating, place); }

// Both answers are final: the base's CheckRateImmediate goes straight to ReviewSelect, so 5 leads
// to the store and 1 to the written review.
void RateUsDialogWomanView::OnRatePressed(engine::Button* button, int amount) {
  RunOnce(button, [this, amount] {
    auto* model = _model();
    if (!model) return;
    model->SetUserRating(amount);
    model->CheckRateImmediate();
  });
}

void RateUsDialogWomanView::OnDontShowAgainPressed() {
  RunOnce(_dontShowAgainButton, [this] {
    if (auto* model = _model()) model->DontShowAgainSelect();
  });
}

void RateUsDialogWomanView::OnClosePressed() {
  RunOnce(_closeButton, [this] {
    if (auto* model = _model()) model->CloseSelect();
    HideClick();
  });
}

// ---- RateUsSexyDialog

engine::Routine RateUsSexyDialog::OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  Statistic::Send("popup_rate_us_shown", "rate_us_emotions", place());
}

void RateUsSexyDialog::ShowSendReviewDialog(int32_t rating, const std::string& place) { OpenSendReview(rating, place); }

void RateUsSexyDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<RateUsSexyDialog>::BindTemplateParts(parts);
  for (int i = 1; i <= 5; ++i) BindButton(parts, "_star" + std::to_string(i), [this, i] { OnRatePressed(i); });
}

void RateUsSexyDialogView::OnShow() {
  AnimatedAppearDialogView<RateUsSexyDialog>::OnShow();
  InitImages();
}

void RateUsSexyDialogView::InitImages() {
  auto settings = RateUsSettings();
  const std::shared_ptr<Config::RateUsImageInfo> info = settings ? settings->imageInfo : nullptr;
  // Type and height fall back separately: settings with an empty type and height 240 give the
  // "control2" picture at 240, while no image settings at all give it at 100.
  const std::string type = info && !info->type.empty() ? info->type : "control2";
  const int height = info ? info->height : 100;
  // Only the height is configured; the width stays as the layout set it.
  if (auto* rect = engine::RectTransform::Of(_rateImage->sceneObject()))
    rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(height)});
  if (GameConfig::hasInstance()) LoadRemoteImage(_rateImage, GameConfig::instance()->GetRateUsImageUrl(type, "1"));
  const bool story = GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>();
  _girlImage->SetSprite(story ? _stgGirl : _dsGirl);
}

// There is no confirming step here, unlike in RateUsDialog: any star runs ReviewSelect at once, so
// star 2 opens the written review directly.
void RateUsSexyDialogView::OnRatePressed(int amount) {
  auto* model = _model();
  if (!model) return;
  model->SetUserRating(amount);
  model->CheckRateImmediate();
}

void RateUsSexyDialogView::OnDontShowAgainPressed() {
  RunOnce(_dontShowAgainButton, [this] {
    if (auto* model = _model()) model->DontShowAgainSelect();
  });
}

void RateUsSexyDialogView::OnClosePressed() {
  RunOnce(_closeButton, [this] {
    if (auto* model = _model()) model->CloseSelect();
    HideClick();
  });
}

// ---- SendReviewDialog

void SendReviewDialog::SendReview(const std::string& review) {
  Network::SendFeedbackRequest request;
  request.rating = _parameter.rating;
  request.message = review;
  // Sent without waiting for an answer, so the thanks dialog opens whether or not the server
  // accepts the review.
  SendWithoutCallbacks(std::move(request));
  // The low rating had only started the cooldown in ApplyReview; with this flag at 1, CanShow
  // refuses regardless of the date. Closing without a review leaves just the cooldown.
  engine::Preferences::SetInt("rateUsDontShow", 1);
  Statistic::Send("popup_feedback_clicked", std::to_string(_parameter.rating), _parameter.place, "agree");
  if (auto* manager = UIManager::instance()) manager->ShowDialogOnce<ThanksForReviewDialog>();
}

void SendReviewDialog::CloseSelect() {
  Statistic::Send("popup_feedback_clicked", std::to_string(_parameter.rating), _parameter.place, "close");
}

void SendReviewDialogView::OnSendPressed() {
  const std::string review = _inputField->text();
  // Tested before RunOnce, so a press on an empty field does not use up the send button. Only a
  // zero-length text counts as empty; a single space is sent.
  if (review.empty()) return;
  // One review per show: the send is off from the press on.
  RunOnce(_sendButton, [this, review] {
    if (auto* model = _model()) model->SendReview(review);
    Hide();
  });
}

void SendReviewDialogView::OnClosePressed() {
  if (auto* model = _model()) model->CloseSelect();
  Hide();
}

// The three_stars sample below carries what RateUsDialog would hand over: 3 is the highest rating
// that leads to a written review, and "vorles_limit" is that dialog's place.
VORL_DIALOG_RESOURCE(RateUsDialog, "RateUsDlg", RateUsDialogView)
VORL_DIALOG_RESOURCE(RateUsDialogWoman, "RateUsWomanDlg", RateUsDialogWomanView)
VORL_DIALOG_RESOURCE(RateUsSexyDialog, "RateUsSexyDlg", RateUsSexyDialogView)
VORL_DIALOG_RESOURCE(SendReviewDialog, "SendReviewDlg", SendReviewDialogView)
VORL_DIALOG_RESOURCE(ThanksForReviewDialog, "ThanksForReviewDlg", ThanksForReviewDialogView)

VORL_GALLERY_SAMPLE(RateUsDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(RateUsDialogWoman, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(RateUsSexyDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(SendReviewDialog, "three_stars", [] { return std::any(SendReviewDialogData{3, "vorles_limit"}); })
VORL_GALLERY_SAMPLE(ThanksForReviewDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI::Dialogs
