#pragma once
// The store-rating prompt in its three looks, the written review and the thanks for it.

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"
#include "ui/facade/dialogs/RateUsDialogBase.h"

namespace engine {
class Animator;
}

namespace Vorl::UI::Dialogs {

// What the rating views read of the popups and modules configuration; the composition root
// fills them. Empty: no image information, closable by the cross, no story scenes.
struct RateUsLinks {
  static inline std::function<bool()> isCloseByCross;
  // rateUs.imageInfo's type and height; none without image information.
  static inline std::function<std::optional<std::pair<std::string, int>>()> imageInfo;
  static inline std::function<bool()> storySceneEnabled;
  // GameConfig.GetRateUsImageUrl(type, id).
  static inline std::function<std::string(const std::string&, const std::string&)> rateUsImageUrl;
  static void ResetForTests();
};

// Offers a rating dialog: when its rules allow, notes the offer and opens it 4 s later.
void OfferRateUsDialog(UiTypePtr type);

// ---- RateUsDialog (five stars)

class RateUsDialogView;
class RateUsDialog : public RateUsDialogBase<RateUsDialogView> {
 public:
  VORL_UI_MODEL(RateUsDialog)
  std::string place() const override { return "vorles_limit"; }
  std::string statisticVal() const override { return "RateUsDialog"; }
  std::string statisticPlc() const override { return std::to_string(userStarsReview); }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void CheckRateImmediate() override;
  static void CheckDlg() { OfferRateUsDialog(&UiTypes::Of<RateUsDialog>()); }

 protected:
  void ShowSendReviewDialog(int32_t rating, const std::string& place) override;
};

class RateUsDialogView : public AnimatedAppearDialogView<RateUsDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize();
  void OnRatePressed(int amount);
  void ChangeSpritesOnStars(int amount);
  void OnGiveReviewPressed();
  void OnDontShowAgainPressed();
  void OnLaterPressed();
  void OnCloseBackPressed();
  void OnClosePressed();

 private:
  std::vector<engine::Image*> _starButtonImg;
  engine::Animator* _stateBAnimator = nullptr;
  engine::SceneObject* _stateB = nullptr;
  std::string _activeStarSprite = "emoji:⭐";
  std::string _normalStarSprite = "emoji:☆";
  engine::Text* _title = nullptr;
};

// ---- RateUsDialogWoman (like and dislike)

class RateUsDialogWomanView;
class RateUsDialogWoman : public RateUsDialogBase<RateUsDialogWomanView> {
 public:
  VORL_UI_MODEL(RateUsDialogWoman)
  std::string place() const override { return "rate_us_woman"; }
  std::string statisticVal() const override { return "RateUsDialogWomen"; }
  std::string statisticPlc() const override { return userStarsReview > 3 ? "like" : "dislike"; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  static void CheckDlg() { OfferRateUsDialog(&UiTypes::Of<RateUsDialogWoman>()); }

 protected:
  void ShowSendReviewDialog(int32_t rating, const std::string& place) override;
};

class RateUsDialogWomanView : public AnimatedAppearDialogView<RateUsDialogWoman> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnRatePressed(int amount);
  void OnLikePressed() { OnRatePressed(5); }
  void OnDislikePressed() { OnRatePressed(1); }
  void OnDontShowAgainPressed();
  void OnClosePressed();
};

// ---- RateUsSexyDialog (stars under a configured picture)

class RateUsSexyDialogView;
class RateUsSexyDialog : public RateUsDialogBase<RateUsSexyDialogView> {
 public:
  VORL_UI_MODEL(RateUsSexyDialog)
  std::string place() const override { return "rate_us_emotions"; }
  std::string statisticVal() const override { return "RateUsSexyDialog"; }
  std::string statisticPlc() const override { return std::to_string(userStarsReview); }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  static void CheckDlg() { OfferRateUsDialog(&UiTypes::Of<RateUsSexyDialog>()); }

 protected:
  void ShowSendReviewDialog(int32_t rating, const std::string& place) override;
};

class RateUsSexyDialogView : public AnimatedAppearDialogView<RateUsSexyDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void InitImages();
  void OnRatePressed(int amount);
  void OnDontShowAgainPressed();
  void OnClosePressed();
  std::string _dsGirl = "emoji:👩";
  std::string _stgGirl = "emoji:💃";

 private:
  engine::Image* _rateImage = nullptr;
  engine::Image* _girlImage = nullptr;
};

// ---- SendReviewDialog and ThanksForReviewDialog

struct SendReviewDialogData {
  int32_t rating = 0;
  std::string place;
};

class SendReviewDialogView;
class SendReviewDialog : public ADialog<SendReviewDialogView> {
 public:
  VORL_UI_MODEL(SendReviewDialog)
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SendReview(const std::string& review);
  void CloseSelect();

 private:
  int32_t _rating = 0;
  std::string _place;
  bool _sent = false;
};

class SendReviewDialogView : public KeyboardMoveDialogView<SendReviewDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnSendPressed();
  void OnClosePressed();

 private:
  engine::InputField* _inputField = nullptr;
};

class ThanksForReviewDialogView;
class ThanksForReviewDialog : public ADialog<ThanksForReviewDialogView> {
 public:
  VORL_UI_MODEL(ThanksForReviewDialog)
};

class ThanksForReviewDialogView : public AnimatedAppearDialogView<ThanksForReviewDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
};

}  // namespace Vorl::UI::Dialogs
