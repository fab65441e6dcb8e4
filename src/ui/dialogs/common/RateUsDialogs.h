/*
 * Declares the models and views of the rating prompts and of the two dialogs that can follow them.
 * The rating models inherit their behaviour from RateUsDialogBase and add their statistic names
 * and the way to the written review. Their views hold the scene parts and pass presses to the
 * model, which keeps the chosen stars in userStarsReview. For a low rating, the stars and the
 * prompt's place travel on in SendReviewDialogData. CheckDlg is the entry that respects the
 * showing rules, so calling it may open nothing.
 */
#pragma once
// The store-rating prompt in its three looks, the written review and the thanks for it.

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"
#include "ui/dialogs/common/RateUsDialogBase.h"

namespace engine {
class Animator;
}

namespace Vorl::UI::Dialogs {

// Offers a rating dialog: when its rules allow, notes the offer and opens it 4 s later.
void OfferRateUsDialog(UiTypePtr type);

// ---- RateUsDialog (five stars)

class RateUsDialogView;
// The prompt with two steps: a high rating acts on the star press, a low one waits for one of the
// buttons in the second state.
class RateUsDialog : public RateUsDialogBase<RateUsDialogView> {
 public:
  VORL_UI_MODEL(RateUsDialog)
  std::string place() const override { return "vorles_limit"; }
  std::string statisticVal() const override { return "RateUsDialog"; }
  // ReviewSelect asks for this after the rating was set, so it reports the stars being applied,
  // such as "5".
  std::string statisticPlc() const override { return std::to_string(userStarsReview); }
  engine::Routine OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) override;
  void CheckRateImmediate() override;
  static void CheckDlg() { OfferRateUsDialog(&UiTypes::Of<RateUsDialog>()); }

 protected:
  void ShowSendReviewDialog(int32_t rating, const std::string& place) override;
};

class RateUsDialogView : public AnimatedAppearDialogView<RateUsDialog> {
 public:
  // The five stars, "_star1" to "_star5", are a row no declaration names.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // Called by the model's OnShowWith ahead of the base show step; the view does not call it
  // itself.
  void Initialize();
  void OnRatePressed(int amount);
  void ChangeSpritesOnStars(int amount);
  void OnGiveReviewPressed();
  void OnDontShowAgainPressed();
  void OnLaterPressed();
  void OnCloseBackPressed();
  void OnClosePressed();

 private:
  // Filled by BindTemplateParts in star order: index 0 is "_star1".
  std::vector<engine::Image*> _starButtonImg;
  // May be null after binding, so it is tested before use; the second state is then shown without
  // the animator's "visible" flag.
  engine::Animator* _stateBAnimator = nullptr;
  std::string _activeStarSprite = "emoji:⭐";
  std::string _normalStarSprite = "emoji:☆";
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::SceneObject, _stateB);
  VORL_OPTIONAL_BUTTON(_giveReviewButton, OnGiveReviewPressed());
  VORL_OPTIONAL_BUTTON(_dontShowAgainButton, OnDontShowAgainPressed());
  VORL_OPTIONAL_BUTTON(_laterButton, OnLaterPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnCloseBackPressed());
};

// ---- RateUsDialogWoman (like and dislike)

class RateUsDialogWomanView;
// Has no star row: its two buttons stand for 5 and 1, one on each side of the limit of three stars
// that ApplyReview tests.
class RateUsDialogWoman : public RateUsDialogBase<RateUsDialogWomanView> {
 public:
  VORL_UI_MODEL(RateUsDialogWoman)
  std::string place() const override { return "rate_us_woman"; }
  std::string statisticVal() const override { return "RateUsDialogWomen"; }
  // Uses the same limit as ApplyReview, so "like" goes with the store page and "dislike" with the
  // written review.
  std::string statisticPlc() const override { return userStarsReview > 3 ? "like" : "dislike"; }
  engine::Routine OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) override;
  static void CheckDlg() { OfferRateUsDialog(&UiTypes::Of<RateUsDialogWoman>()); }

 protected:
  void ShowSendReviewDialog(int32_t rating, const std::string& place) override;
};

class RateUsDialogWomanView : public AnimatedAppearDialogView<RateUsDialogWoman> {
 public:
  // Takes the button because RunOnce is given the one that was pressed.
  void OnRatePressed(engine::Button* button, int amount);
  void OnLikePressed() { OnRatePressed(_likeButton, 5); }
  void OnDislikePressed() { OnRatePressed(_dislikeButton, 1); }
  void OnDontShowAgainPressed();
  void OnClosePressed();

 private:
  VORL_OPTIONAL_BUTTON(_likeButton, OnLikePressed());
  VORL_OPTIONAL_BUTTON(_dislikeButton, OnDislikePressed());
  VORL_OPTIONAL_BUTTON(_dontShowAgainButton, OnDontShowAgainPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
};

// ---- RateUsSexyDialog (stars under a configured picture)

class RateUsSexyDialogView;
// Keeps the base's CheckRateImmediate, so every star press is applied at once, whatever its
// number.
class RateUsSexyDialog : public RateUsDialogBase<RateUsSexyDialogView> {
 public:
  VORL_UI_MODEL(RateUsSexyDialog)
  std::string place() const override { return "rate_us_emotions"; }
  std::string statisticVal() const override { return "RateUsSexyDialog"; }
  std::string statisticPlc() const override { return std::to_string(userStarsReview); }
  engine::Routine OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) override;
  static void CheckDlg() { OfferRateUsDialog(&UiTypes::Of<RateUsSexyDialog>()); }

 protected:
  void ShowSendReviewDialog(int32_t rating, const std::string& place) override;
};

class RateUsSexyDialogView : public AnimatedAppearDialogView<RateUsSexyDialog> {
 public:
  // The five stars, "_star1" to "_star5", are a row no declaration names.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // Runs the base show step first, then InitImages, so the pictures follow the settings at each
  // show.
  void OnShow() override;
  void InitImages();
  void OnRatePressed(int amount);
  void OnDontShowAgainPressed();
  void OnClosePressed();
  // InitImages picks between these two: _stgGirl when the SaveTheGirlConfig module is enabled,
  // _dsGirl otherwise.
  std::string _dsGirl = "emoji:👩";
  std::string _stgGirl = "emoji:💃";

 private:
  VORL_PART(engine::Image, _rateImage);
  VORL_PART(engine::Image, _girlImage);
  VORL_OPTIONAL_BUTTON(_dontShowAgainButton, OnDontShowAgainPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
};

// ---- SendReviewDialog and ThanksForReviewDialog

struct SendReviewDialogData {
  // The rating and place go unchanged into the dialog's statistics; only the rating is also sent
  // with the review text.
  int32_t rating = 0;
  std::string place;
};

class SendReviewDialogView;
// Receives the rating as a parameter and not from the prompt, because ReviewSelect hides the
// prompt right after opening this dialog.
class SendReviewDialog
    : public ADialogWith<SendReviewDialogData, SendReviewDialogView, ADialog<SendReviewDialogView>> {
 public:
  VORL_UI_MODEL(SendReviewDialog)
  void SendReview(const std::string& review);
  // Reports the choice only; hiding is left to the view.
  void CloseSelect();
};

class SendReviewDialogView : public KeyboardMoveDialogView<SendReviewDialog> {
 public:
  // Deliberately empty: nothing of the parameter is displayed, and the model reads it from
  // _parameter.
  void Fill(const SendReviewDialogData&) {}
  void OnSendPressed();
  void OnClosePressed();

 private:
  VORL_PART(engine::InputField, _inputField);
  VORL_OPTIONAL_BUTTON(_sendButton, OnSendPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
};

class ThanksForReviewDialogView;
class ThanksForReviewDialog : public ADialog<ThanksForReviewDialogView> {
 public:
  VORL_UI_MODEL(ThanksForReviewDialog)
};

class ThanksForReviewDialogView : public AnimatedAppearDialogView<ThanksForReviewDialog> {
 private:
  // Neither button tells the model anything: by now the review has been sent, and both only close.
  VORL_OPTIONAL_BUTTON(_okButton, Hide());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::UI::Dialogs
