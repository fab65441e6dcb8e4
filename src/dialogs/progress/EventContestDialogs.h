#pragma once
// The seasonal event's dialogs in their least form (see PendingDialog.h): what the event's
// controllers open, with the records they are opened with (the helix event's: EventContestHelixDialogs.h).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/PendingDialog.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "net/records/ProductBasic.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::UI {
class ProductView;
}
namespace Vorl::Widgets {
class HandAnimView;
}

namespace Vorl {
class EventContestController;
class EventContestHelixTopPanel;
class EventBoxItemView;
class EventContestProgressItemView;
class EventContestProgressPanel;
class EventContestTaskItemView;
class EventContestTasksPanel;
namespace Config {
struct ProgressRewardPoint;
struct EventContestTopUser;
struct EventBox;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// The event's controller of the links, and the lifetime of the root that owns it; none where a
// test binds a model without links.
EventContestController* EventContestOf(const UI::AppLinks* links);
std::weak_ptr<char> EventContestLifetimeOf(const UI::AppLinks* links);

// An event dialog opened with the place it was opened from (a bare show stands for no place).
template <class TView>
class AEventContestPlaceDialog : public UI::ADialogWith<std::string, TView> {
 public:
  EventContestController* controller() const { return EventContestOf(this->_links); }
  std::weak_ptr<char> controllerLifetime() const { return EventContestLifetimeOf(this->_links); }

 protected:
  std::optional<std::string> BareShowParameter() const override { return std::string(); }
};

// EventContestStartedDialog: EventContestStartedDialog.h; EventContestEffectReceivedDialog:
// EventContestEffectReceivedDialog.h.
VORL_PENDING_DIALOG(EventContestSingleOfferDialog)

// The helix event's free try in the multiple offer: the take button while the try is due, else
// the countdown to it, which turns back into the take button at its end. A press hands the
// product and its picture's rectangle to the owner.
class EventContestFreeTryView : public engine::Component {
 public:
  using Pressed = std::function<void(const ProductBasic&, engine::RectTransform*)>;
  // `freeTimer`: the second of the local clock since start-up the next free try is due at.
  void Initialize(const ProductBasic& product, Pressed pressed, int64_t freeTimer);
  void InitializeProduct(const ProductBasic& product);
  void UpdateTimer(int64_t freeTimer);
  void SetCurrentState(bool isTimerActive);
  void ClearState();
  void SetInteractable(bool interactable);
  engine::Button* buyButton() const { return _buyButton; }
  Widgets::Timer* timer() const { return _timer; }
  // The rectangles the flights start from (its owner fills them).
  std::vector<engine::RectTransform*> _productTransforms;

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  void OnPressed();
  UI::ProductView* _productView = nullptr;
  engine::Button* _buyButton = nullptr;
  Widgets::Timer* _timer = nullptr;
  uint64_t _timerEnded = 0;
  bool _bound = false;
  ProductBasic _product;
  Pressed _pressed;
};

// The helix event's multiple offer, opened with the place it was opened from (the statistics'
// reference). It holds the free try, taken from the server once a period: the try flies in and
// the countdown to the next one starts.
class EventContestMultipleOfferDialogView;
class EventContestMultipleOfferDialog : public UI::ADialogWithStatistics<EventContestMultipleOfferDialogView> {
 public:
  VORL_UI_MODEL(EventContestMultipleOfferDialog)
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  // Over the helix dialog it shows at once; elsewhere it waits its turn.
  bool queued() const override;
  void TryFree(std::function<void(int64_t)> success, std::function<void(const std::string&)> failed);
  void AddProduct(const ProductBasic& product);
  void RemoveOffer();
  EventContestController* controller() const { return EventContestOf(_links); }
  const std::string& fromParam() const { return _fromParam; }

 private:
  std::string _fromParam;
};
class EventContestMultipleOfferDialogView : public UI::AnimatedAppearDialogView<EventContestMultipleOfferDialog> {
 public:
  void Fill();
  void OnFreeTryItemPressed(const ProductBasic& product, engine::RectTransform* rect);
  void TryFreeSuccess(int64_t nextTryFree);
  void TryFreeFailed(const std::string& error);
  void OnHide() override;
  void Clear();
  EventContestFreeTryView* freeTry() const { return _contestFreeTry; }
  bool flightRunning() const;

 protected:
  void OnDestroying() override {
    Clear();
    UI::AnimatedAppearDialogView<EventContestMultipleOfferDialog>::OnDestroying();
  }

 private:
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(EventContestFreeTryView, _contestFreeTry);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasic> _products;
  engine::RoutineHandle _prizesAnimationCoroutine;
};

// The progress-points event's main view, opened with the place it was opened from: the currency,
// the track of points, and a tap on a glowing box claims its prize.
class EventContestRewardProgressDialogView;
class EventContestRewardProgressDialog : public AEventContestPlaceDialog<EventContestRewardProgressDialogView> {
 public:
  VORL_UI_MODEL(EventContestRewardProgressDialog)
};
class EventContestRewardProgressDialogView : public UI::AnimatedAppearDialogView<EventContestRewardProgressDialog> {
 public:
  void Fill(const std::string& place);
  EventContestProgressPanel* progressPanel() const { return _panel; }
  EventContestTasksPanel* tasksPanel() const { return _tasksPanel; }

 protected:
  void OnCreated() override;

 private:
  void Refresh();
  void OnPointPressed(const Config::ProgressRewardPoint& point, EventContestProgressItemView& item);
  void FillTasks();
  void OnTaskRewardPressed(EventContestTaskItemView& item);
  VORL_OPTIONAL_PART(engine::Text, _currencyText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  EventContestProgressPanel* _panel = nullptr;
  EventContestTasksPanel* _tasksPanel = nullptr;
};

// The box event's main view, opened with the place it was opened from: the currency, the two
// boxes it opens with their prices, and the collector of the pieces their prizes bring.
class EventContestDialogView;
class EventContestDialog : public AEventContestPlaceDialog<EventContestDialogView> {
 public:
  VORL_UI_MODEL(EventContestDialog)
};
class EventContestDialogView : public UI::AnimatedAppearDialogView<EventContestDialog> {
 public:
  void Fill(const std::string& place);

 protected:
  void OnDestroying() override;

 private:
  void Refresh();
  void LoadTopChallengers();
  void Unsubscribe();
  void OnBoxPressed(EventBoxItemView& box);
  // The bubble of a box's odds beside its information button.
  void ShowOdds(const Config::EventBox& box, engine::Rect infoRect);
  EventContestController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _currencySubscription = 0;
  uint64_t _pieceSubscription = 0;
  bool _collectorShown = false;
  VORL_OPTIONAL_PART(engine::Text, _currencyText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// The prizes an opened box, a claimed point or a collected task gave.
class EventContestReceiveRewardDialogView;
class EventContestReceiveRewardDialog
    : public UI::ADialogWith<UI::EventContestReceiveRewardParameters, EventContestReceiveRewardDialogView> {
 public:
  VORL_UI_MODEL(EventContestReceiveRewardDialog)
};
class EventContestReceiveRewardDialogView : public UI::AnimatedAppearDialogView<EventContestReceiveRewardDialog> {
 public:
  void Fill(const UI::EventContestReceiveRewardParameters& parameters);

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
