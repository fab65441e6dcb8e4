#pragma once
// The pay wall's two dialogs: the room restriction (the time left, a store pack that lifts it, or
// waiting) and the held messages (one photo each, a store pack that frees them, or deleting them).
// Both load their pack once the store can sell and buy it through the purchase facade.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/StoreProductRecords.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Routine.h"
#include "net/records/PopupRequestsRecords.h"
#include "shop/offers/PayWallRewardView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/TimerBase.h"

namespace engine {
class Text;
}
class RemoteRawImage;

namespace Vorl::FeatureDialogs {

// What both dialogs share: the reward block, the pack's loading and its purchase.
class PayWallDialogs {
 public:
  // The first pack of the kind the store sells; none before the store is ready or without one.
  static std::optional<Config::RestrictionPackData> FindPack(const DialogsCollaborators* game, Config::RestrictionSkuType type);
  // "{cost}" of the buy button's text replaced by the pack's price.
  // The buy button's text under `key` with the pack's store price for "{cost}".
  static std::string BuyText(const Config::RestrictionPackData& pack, const std::string& key = kBuyButtonKey);
  static constexpr const char* kBuyButtonKey = "ostrel_paywall_buy_button";
  // The room dialog's wait line for the seconds left (whole minutes, truncated).
  static std::string WaitText(float seconds);
};

// ---- Held messages

class PayWallMessageRestrictionDialogView;
class PayWallMesageRestrictionDialog
    : public UI::ADialogWith<Network::RestrictionStartResponse, PayWallMessageRestrictionDialogView> {
 public:
  VORL_UI_MODEL(PayWallMesageRestrictionDialog)
  PayWallMesageRestrictionDialog() { _customStatVal = "PaywallMsgRestrictionDialog"; }
  engine::Routine LoadPack(UI::ProgressStatePtr state);
  engine::Routine BuyRestrictions(UI::ProgressStatePtr state, Config::RestrictionPackData pack);
  // Deletes the held messages; the answer closes the dialog.
  void DeleteMessages(std::function<void()> done, std::function<void(const std::string&)> failed);
  void HideAfterClick(bool answer);
  // The store ready wait: 15 s of 0.5 s waits.
  static constexpr float kStoreWaitSeconds = 15.0f;

 protected:
  void OnParameter(const Network::RestrictionStartResponse& response) override;
  // Nothing to show: the dialog closes.
  void OnShownWithoutParameter() override;
};

class PayWallMessageRestrictionDialogView : public UI::AnimatedAppearDialogView<PayWallMesageRestrictionDialog> {
 public:
  void Fill(const Network::RestrictionStartResponse& response) { Initialize(response); }
  void Initialize(const Network::RestrictionStartResponse& response);
  void InitializePack(const Config::RestrictionPackData& pack);
  void BuyRestriction();
  void DeleteMessage();
  // A purchase that did not go through: buying and deleting take presses again.
  void OnBuyingFailed();
  const std::optional<Config::RestrictionPackData>& pack() const { return _pack; }
  engine::Button* buyButton() const { return _buyButton; }
  size_t shownAvatars() const;
  // The localisation key of the buy button's text ("{cost}" is the pack's store price).
  std::string paywallKey = PayWallDialogs::kBuyButtonKey;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  VORL_PART(PayWallRewardView, _rewardView);
  VORL_PART(engine::Text, _buyButtonText);
  VORL_BUTTON(_buyButton, BuyRestriction());
  VORL_PART(UI::LoadingSpinner, _spinner);
  VORL_PART(engine::Text, _title);
  VORL_BUTTON(_deleteButton, DeleteMessage());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<::RemoteRawImage*> _avatars;
  std::optional<Config::RestrictionPackData> _pack;
  std::string _titleTemplate;
};

// ---- Room restriction

class PayWallRoomRestrictionDialogView;
// The parameter is the seconds the restriction has left.
class PayWallRoomRestrictionDialog : public UI::ADialogWith<float, PayWallRoomRestrictionDialogView> {
 public:
  VORL_UI_MODEL(PayWallRoomRestrictionDialog)
  PayWallRoomRestrictionDialog() { _customStatVal = "PaywallRoomRestrictionDialog"; }
  engine::Routine LoadPack(UI::ProgressStatePtr state);
  engine::Routine BuyRestriction(UI::ProgressStatePtr state, Config::RestrictionPackData packData);
  void OnWaitClick();

 protected:
  // Nothing to show: the dialog closes.
  void OnShownWithoutParameter() override;
};

class PayWallRoomRestrictionDialogView : public UI::AnimatedAppearDialogView<PayWallRoomRestrictionDialog> {
 public:
  void Fill(float seconds) { Initialize(seconds); }
  void Initialize(float seconds);
  void InitializePack(const Config::RestrictionPackData& pack);
  void BuyPack();
  void OnWaitClick();
  void SetTime(float seconds);
  // A purchase that did not go through: the buy button takes presses again.
  void OnBuyingFailed();
  const std::optional<Config::RestrictionPackData>& pack() const { return _pack; }
  engine::Button* buyButton() const { return _buyButton; }
  std::string paywallKey = PayWallDialogs::kBuyButtonKey;

 protected:
  void OnHidden() override;

 private:
  // Counts the seconds down on the wait button, then runs `onTimerFinish` a frame after 0.
  engine::Routine Timer(float seconds, std::function<void()> onTimerFinish);
  VORL_PART(PayWallRewardView, _rewardView);
  VORL_PART(engine::Text, _buyButtonText);
  VORL_BUTTON(_buyButton, BuyPack());
  VORL_PART(UI::LoadingSpinner, _spinner);
  VORL_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_PART(engine::Text, _waitButtonText);
  VORL_BUTTON(_waitButton, OnWaitClick());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::optional<Config::RestrictionPackData> _pack;
  engine::RoutineHandle _timerRoutine;
};

}  // namespace Vorl::FeatureDialogs
