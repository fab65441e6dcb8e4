#pragma once
// The seasonal event's dialogs in their least form (see PendingDialog.h): what the event's
// controllers open, with the records they are opened with. The helix dialog's Play starts a try.

#include <memory>
#include <optional>
#include <string>

#include "dialogs/PendingDialog.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace Vorl {
class EventContestController;
class EventBoxItemView;
class EventContestProgressItemView;
class EventContestProgressPanel;
namespace Config {
struct ProgressRewardPoint;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(EventContestStartedDialog)
VORL_PENDING_DIALOG(EventContestHelixFinishDialog)
VORL_PENDING_DIALOG(EventContestReceiveRewardDialog)
VORL_PENDING_DIALOG(EventContestEffectReceivedDialog)
VORL_PENDING_DIALOG(EventContestSingleOfferDialog)
VORL_PENDING_DIALOG(EventContestMultipleOfferDialog)

// The helix event's main view, opened with the place it was opened from: the tries the player
// holds, and Play, which starts a try.
class EventContestHelixDialogView;
class EventContestHelixDialog : public UI::ADialogWith<std::string, EventContestHelixDialogView> {
 public:
  VORL_UI_MODEL(EventContestHelixDialog)
  // The event's controller of the links; none where a test binds the model without them.
  EventContestController* controller() const;
  // Expires with the composition root that owns the controller.
  std::weak_ptr<char> controllerLifetime() const;

 protected:
  std::optional<std::string> BareShowParameter() const override { return std::string(); }
};
class EventContestHelixDialogView : public UI::AnimatedAppearDialogView<EventContestHelixDialog> {
 public:
  void Fill(const std::string& place);
  engine::Text* triesText() const { return _triesText; }

 protected:
  void OnDestroying() override;

 private:
  void OnPlayPressed();
  void ShowTries();
  void Unsubscribe();
  EventContestController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _triesSubscription = 0;
  VORL_OPTIONAL_PART(engine::Text, _triesText);
  VORL_BUTTON(_playButton, OnPlayPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// The progress-points event's main view, opened with the place it was opened from: the currency,
// the track of points, and a tap on a glowing box claims its prize.
class EventContestRewardProgressDialogView;
class EventContestRewardProgressDialog : public UI::ADialogWith<std::string, EventContestRewardProgressDialogView> {
 public:
  VORL_UI_MODEL(EventContestRewardProgressDialog)
  EventContestController* controller() const;

 protected:
  std::optional<std::string> BareShowParameter() const override { return std::string(); }
};
class EventContestRewardProgressDialogView : public UI::AnimatedAppearDialogView<EventContestRewardProgressDialog> {
 public:
  void Fill(const std::string& place);
  EventContestProgressPanel* progressPanel() const { return _panel; }

 protected:
  void OnCreated() override;

 private:
  void Refresh();
  void OnPointPressed(const Config::ProgressRewardPoint& point, EventContestProgressItemView& item);
  VORL_OPTIONAL_PART(engine::Text, _currencyText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  EventContestProgressPanel* _panel = nullptr;
};

// The box event's main view, opened with the place it was opened from: the currency, the two
// boxes it opens with their prices, and the collector of the pieces their prizes bring.
class EventContestDialogView;
class EventContestDialog : public UI::ADialogWith<std::string, EventContestDialogView> {
 public:
  VORL_UI_MODEL(EventContestDialog)
  EventContestController* controller() const;
  std::weak_ptr<char> controllerLifetime() const;

 protected:
  std::optional<std::string> BareShowParameter() const override { return std::string(); }
};
class EventContestDialogView : public UI::AnimatedAppearDialogView<EventContestDialog> {
 public:
  void Fill(const std::string& place);

 protected:
  void OnDestroying() override;

 private:
  void Refresh();
  void Unsubscribe();
  void OnBoxPressed(EventBoxItemView& box);
  EventContestController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _currencySubscription = 0;
  uint64_t _pieceSubscription = 0;
  VORL_OPTIONAL_PART(engine::Text, _currencyText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
