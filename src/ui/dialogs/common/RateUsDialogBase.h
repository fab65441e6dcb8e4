#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "analytics/LogKeys.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/FrameworkStatistics.h"

namespace Vorl::Config {
struct RateUsConfig;
}

namespace Vorl::UI {

// The rules every store-rating dialog shares, apart from its view.
namespace RateUsRules {
inline constexpr int64_t dayCooldown = 86400;
inline constexpr int32_t goodRate = 4;
inline constexpr float showingDelay = 4.0f;
// The store rating's settings of the popups module; none without them.
std::shared_ptr<Config::RateUsConfig> Settings();
// The rating prompt is the emoji one; the stars one otherwise.
bool IsEmoji();
bool CanShow();
int64_t GetCooldown();
bool IsCooldown();
// Sends the stars to the server without waiting for the answer.
void SetServerFlag(int32_t stars);
// The choice statistic: value the stars, place `place`, reference the choice.
void ReportChoice(int32_t stars, const std::string& place, const std::string& reff);
// More than three stars: never ask again and open the store page; otherwise start the cooldown.
// Returns true when the feedback dialog is due.
bool ApplyReview(int32_t stars);
void ApplyDontShowAgain(int32_t stars);
void ApplyLater(int32_t stars);
}  // namespace RateUsRules

// The store-rating dialogs: each concrete dialog supplies its texts and its view. It cannot be
// closed with the back key.
template <class T>
class RateUsDialogBase : public ADialogWith<NoParameter, T> {
 public:
  static constexpr int64_t dayCooldown = RateUsRules::dayCooldown;
  static constexpr int32_t goodRate = RateUsRules::goodRate;
  static constexpr float showingDelay = RateUsRules::showingDelay;

  bool canClose() const override { return false; }

  virtual std::string place() const = 0;
  virtual std::string statisticVal() const = 0;
  virtual std::string statisticPlc() const = 0;

  void SetUserRating(int32_t stars) { userStarsReview = stars; }

  void ReviewSelect() {
    const bool feedback = RateUsRules::ApplyReview(userStarsReview);
    RateUsRules::ReportChoice(userStarsReview, place(), "agree");
    if (feedback) ShowSendReviewDialog(userStarsReview, place());
    FrameworkStatistics::Send(LogKeys::popupButtonClick, statisticVal(), statisticPlc());
    if (auto* v = this->view()) v->Hide();
  }
  void DontShowAgainSelect() {
    RateUsRules::ApplyDontShowAgain(userStarsReview);
    RateUsRules::ReportChoice(userStarsReview, place(), "cooldown");
    if (auto* v = this->view()) v->Hide();
  }
  // Neither hides the dialog: the caller's close path does.
  void LaterSelect() {
    RateUsRules::ApplyLater(userStarsReview);
    RateUsRules::ReportChoice(userStarsReview, place(), "close");
  }
  void CloseSelect() { LaterSelect(); }
  virtual void CheckRateImmediate() { ReviewSelect(); }

  static bool CanShow() { return RateUsRules::CanShow(); }
  static int64_t GetCooldown() { return RateUsRules::GetCooldown(); }
  static bool IsCooldown() { return RateUsRules::IsCooldown(); }
  void SetServerFlag() const { RateUsRules::SetServerFlag(userStarsReview); }

  int32_t userStarsReview = 0;

 protected:
  // Opens the feedback dialog for three stars or fewer; the concrete dialogs, which own it, do.
  virtual void ShowSendReviewDialog(int32_t rating, const std::string& place) = 0;
};

}  // namespace Vorl::UI
