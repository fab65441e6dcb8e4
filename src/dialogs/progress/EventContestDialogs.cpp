#include "dialogs/progress/EventContestDialogs.h"
#include "dialogs/progress/EventContestHelixDialogs.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/player/DailyTaskContext.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventBoxItemView.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestProgressPanel.h"
#include "progress/events/EventContestProgressView.h"
#include "progress/events/EventContestProgressTopRewardPanel.h"
#include "progress/events/EventContestTasksPanel.h"
#include "progress/events/EventContestTopChallengersPanel.h"
#include "progress/events/EventContestTopChallengersService.h"
#include "net/records/GoodsRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizeFactory.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/popups/TextPopups.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "net/backend/ServerTime.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestOffersController.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/SmallButtons.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EventContestDialog, "EventContestDlg", EventContestDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestDialogKey, EventContestDialog)
VORL_GALLERY_SAMPLE(EventContestDialog, "default", [] { return std::any(std::string("lobby")); })
VORL_DIALOG_RESOURCE(EventContestRewardProgressDialog, "EventContestRewardProgressDlg", EventContestRewardProgressDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestRewardProgressDialogKey, EventContestRewardProgressDialog)
VORL_GALLERY_SAMPLE(EventContestRewardProgressDialog, "default", [] { return std::any(std::string("lobby")); })
VORL_DIALOG_RESOURCE(EventContestReceiveRewardDialog, "EventContestReceiveRewardDlg", EventContestReceiveRewardDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestReceiveRewardDialogKey, EventContestReceiveRewardDialog)
VORL_GALLERY_SAMPLE(EventContestReceiveRewardDialog, "coins_and_currency", [] {
  auto prizes = std::make_shared<PrizesBasic>();
  prizes->products = {ProductBasic{25, ProductType::Coins}, ProductBasic{10, ProductType::EventCurrency}};
  return std::any(UI::EventContestReceiveRewardParameters{prizes});
})
// A card of every kind: a permanent and a timed effect, a hat, a pet, effect pieces, coins.
VORL_GALLERY_SAMPLE(EventContestReceiveRewardDialog, "every_kind", [] {
  auto prizes = std::make_shared<PrizesBasic>();
  prizes->products = {ProductBasic{500, ProductType::Coins}};
  EffectItem timed;
  timed.duration = 7 * 86400;
  prizes->effects.roomEnterEffects = {EffectItem{}};
  prizes->effects.roomExitEffects = {timed};
  ExpiredGood hat;
  hat.id = "hat_1";
  hat.type = Artifact::Type::Hats;
  prizes->goods = {hat};
  prizes->pieceItems = {PieceItem{EventBoxType::First, 3}};
  Pet pet;
  pet.name = "Biscuit";
  prizes->pets = {pet};
  return std::any(UI::EventContestReceiveRewardParameters{prizes});
})
VORL_DIALOG_RESOURCE(EventContestSingleOfferDialog, "EventContestSingleOfferDlg", EventContestSingleOfferDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestSingleOfferDialogKey, EventContestSingleOfferDialog)
VORL_GALLERY_SAMPLE(EventContestSingleOfferDialog, "default", [] { return std::any(std::string("auto")); })
VORL_DIALOG_RESOURCE(EventContestMultipleOfferDialog, "EventContestMultipleOfferDlg", EventContestMultipleOfferDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestMultipleOfferDialogKey, EventContestMultipleOfferDialog)
VORL_GALLERY_SAMPLE(EventContestMultipleOfferDialog, "default", [] { return std::any(std::string("auto")); })

EventContestController* EventContestOf(const UI::AppLinks* links) {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(links);
  return collaborators ? collaborators->eventContestController : nullptr;
}

std::weak_ptr<char> EventContestLifetimeOf(const UI::AppLinks* links) {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(links);
  return collaborators ? collaborators->lifetime : std::weak_ptr<char>();
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {

void EventContestRewardProgressDialogView::OnCreated() {
  UI::AnimatedAppearDialogView<EventContestRewardProgressDialog>::OnCreated();
  if (engine::SceneObject* panel = sceneObject()->FindChild("_progressPanel")) _panel = panel->FindComponent<EventContestProgressPanel>();
}

void EventContestRewardProgressDialogView::Fill(const std::string& place) {
  (void)place;
  if (!_panel)
    if (engine::SceneObject* panel = sceneObject()->FindChild("_progressPanel")) _panel = panel->FindComponent<EventContestProgressPanel>();
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  auto record = controller ? controller->config() : nullptr;
  static const std::vector<Config::ProgressRewardPoint> kNoPoints;
  const auto& points = record && record->progressReward ? record->progressReward->rewards : kNoPoints;
  const uint64_t currency = controller ? controller->currentCurrency() : 0;
  if (_currencyText) _currencyText->SetText("🍬 " + std::to_string(currency));
  auto self = weak<EventContestRewardProgressDialogView>();
  if (_panel)
    _panel->Initialize(points, static_cast<int64_t>(std::min<uint64_t>(currency, INT64_MAX)),
                       [self](const Config::ProgressRewardPoint& point, EventContestProgressItemView& item) {
                         if (auto* view = self.get()) view->OnPointPressed(point, item);
                       });
  if (_panel && _panel->progressView())
    if (engine::SceneObject* hint = sceneObject()->FindChild("_hint")) _panel->progressView()->SetHint(hint->FindComponent<Widgets::PopupWithText>());
  engine::SceneObject* top = sceneObject()->FindChild("_topRewardPanel");
  if (auto* topPanel = top ? top->FindComponent<EventContestProgressTopRewardPanel>() : nullptr) {
    static const std::vector<Config::ProgressTopReward> kNoTopRewards;
    const auto& topRewards = record && record->progressReward ? record->progressReward->topRewards : kNoTopRewards;
    top->SetActive(!topRewards.empty());
    topPanel->Initialize(topRewards);
  }
  FillTasks();
}

void EventContestRewardProgressDialogView::FillTasks() {
  if (!_tasksPanel)
    if (engine::SceneObject* panel = sceneObject()->FindChild("_tasksPanel")) _tasksPanel = panel->FindComponent<EventContestTasksPanel>();
  if (!_tasksPanel) return;
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  auto self = weak<EventContestRewardProgressDialogView>();
  _tasksPanel->Initialize(
      controller ? controller->dailyTaskContext() : nullptr,
      [self](EventContestTaskItemView& item) {
        if (auto* view = self.get()) view->OnTaskRewardPressed(item);
      },
      [self] {
        if (auto* view = self.get()) view->HideClick();
      });
}

void EventContestRewardProgressDialogView::OnTaskRewardPressed(EventContestTaskItemView& item) {
  std::weak_ptr<DailyTask> weakTask = item.task();
  auto self = weak<EventContestRewardProgressDialogView>();
  // A refusal gives the button back; a taken reward refreshes the currency, the track and the tasks.
  StartCallbackRequest(item.rewardButton(), [weakTask, self](auto done, auto failed) {
    auto task = weakTask.lock();
    if (!task) {
      failed("The task is no longer in the event");
      return;
    }
    const uint32_t id = TaskIdOf(task->taskData().get());
    task->CollectReward(
        [done, self, id] {
          done();
          auto* view = self.get();
          if (!view) return;
          view->Refresh();
          // The taken reward flies and its row slides back with its new state; a task that left
          // the list slides out.
          EventContestRewardProgressDialog* model = view->_model();
          EventContestController* controller = model ? model->controller() : nullptr;
          DailyTaskContext* tasks = controller ? controller->dailyTaskContext() : nullptr;
          if (!view->_tasksPanel) return;
          if (tasks && tasks->FindTask(id)) view->_tasksPanel->UpdateTaskData(id);
          else view->_tasksPanel->RemoveTask(id);
        },
        [failed](const std::string& error) { failed(error); });
  });
}

void EventContestRewardProgressDialogView::Refresh() {
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  auto record = controller ? controller->config() : nullptr;
  if (!_panel || !record || !record->progressReward) return;
  const uint64_t currency = controller->currentCurrency();
  if (_currencyText) _currencyText->SetText("🍬 " + std::to_string(currency));
  _panel->UpdateWidgets(record->progressReward->rewards, static_cast<int64_t>(std::min<uint64_t>(currency, INT64_MAX)));
}

void EventContestRewardProgressDialogView::OnPointPressed(const Config::ProgressRewardPoint& point, EventContestProgressItemView& item) {
  if (!item.glows()) return;
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  if (!controller) return;
  const int32_t id = point.id;
  auto self = weak<EventContestRewardProgressDialogView>();
  StartCallbackRequest(item.button(), [controller, id, self](auto done, auto failed) {
    auto record = controller->config();
    Config::ProgressRewardPoint* target = nullptr;
    if (record && record->progressReward)
      for (Config::ProgressRewardPoint& candidate : record->progressReward->rewards)
        if (candidate.id == id) target = &candidate;
    if (!target) {
      failed("The point is no longer in the event");
      return;
    }
    controller->GetRewardProgress(
        target,
        [done, self] {
          done();
          if (auto* view = self.get()) view->Refresh();
        },
        [failed](const std::string& error) { failed(error); });
  });
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {

void EventContestDialogView::Fill(const std::string& place) {
  (void)place;
  Unsubscribe();
  _collectorShown = false;
  EventContestDialog* model = _model();
  if (EventContestController* controller = model ? model->controller() : nullptr) {
    // The currency an opening takes and the pieces its prize brings show as they change.
    _subscribed = controller;
    _subscribedLife = model->controllerLifetime();
    auto self = weak<EventContestDialogView>();
    auto refresh = [self] {
      if (auto* view = self.get()) view->Refresh();
    };
    _currencySubscription = controller->onCurrencyChanged.Add(refresh);
    _pieceSubscription = controller->onPieceChanged.Add(refresh);
  }
  Refresh();
  LoadTopChallengers();
}

void EventContestDialogView::LoadTopChallengers() {
  EventContestDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  engine::SceneObject* object = sceneObject()->FindChild("_topChallengersPanel");
  auto* panel = object ? object->FindComponent<EventContestTopChallengersPanel>() : nullptr;
  auto record = controller ? controller->config() : nullptr;
  const bool shown = panel && record && record->isTopChallengeActive && record->eventTop;
  if (object) object->SetActive(shown);
  if (!shown) return;
  // The players are asked for anew as the boxes open; the rows are built once the answer is in
  // (a failed refresh builds them from the players the options brought).
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  auto self = weak<EventContestDialogView>();
  engine::Routines::Start(nullptr, [](std::shared_ptr<Merovint::Utils::ProgressState> s, EventContestController* events,
                                      std::weak_ptr<char> life, engine::Weak<EventContestDialogView> view) -> engine::Routine {
    co_await events->topChallengers().UpdateTopList(s);
    auto* dialog = view.get();
    if (!dialog || life.expired()) co_return;
    if (s->isFailed()) Logg::LogError("[EventContestDialog] the top of challengers did not refresh: " + s->error());
    engine::SceneObject* object = dialog->sceneObject()->FindChild("_topChallengersPanel");
    auto* panel = object ? object->FindComponent<EventContestTopChallengersPanel>() : nullptr;
    if (!panel) co_return;
    panel->Init([](const ShortProfileReadOnly& profile) {
      if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(profile);
    });
  }(state, controller, model->controllerLifetime(), self));
}

void EventContestDialogView::Unsubscribe() {
  if (_subscribed && !_subscribedLife.expired()) {
    _subscribed->onCurrencyChanged.RemoveRegistration(_currencySubscription);
    _subscribed->onPieceChanged.RemoveRegistration(_pieceSubscription);
  }
  _subscribed = nullptr;
  _currencySubscription = _pieceSubscription = 0;
}

void EventContestDialogView::OnDestroying() {
  Unsubscribe();
  UI::AnimatedAppearDialogView<EventContestDialog>::OnDestroying();
}

void EventContestDialogView::Refresh() {
  EventContestDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  if (_currencyText) _currencyText->SetText("🍬 " + std::to_string(controller ? controller->currentCurrency() : 0));
  auto self = weak<EventContestDialogView>();
  const EventBoxType types[] = {EventBoxType::First, EventBoxType::Second};
  const char* names[] = {"_box1", "_box2"};
  for (size_t i = 0; i < 2; ++i) {
    engine::SceneObject* object = sceneObject()->FindChild(names[i]);
    auto* box = object ? object->FindComponent<EventBoxItemView>() : nullptr;
    const Config::EventBox* eventBox = controller ? controller->GetEventBoxByType(types[i]) : nullptr;
    if (object) object->SetActive(box && eventBox);
    if (!box || !eventBox) continue;
    box->Initialize(
        *eventBox, controller->CheckCanOpenBox(types[i]),
        [self](EventBoxItemView& pressed) {
          if (auto* view = self.get()) view->OnBoxPressed(pressed);
        },
        [self](const Config::EventBox& shown, engine::Rect infoRect) {
          if (auto* view = self.get()) view->ShowOdds(shown, infoRect);
        });
  }
  engine::SceneObject* collectorObject = sceneObject()->FindChild("_pieceCollector");
  auto* collector = collectorObject ? collectorObject->FindComponent<PieceCollectorItemView>() : nullptr;
  const Config::PieceCollector* pieces = controller ? controller->GetPieceCollectorByType(EventBoxType::First) : nullptr;
  if (collectorObject) collectorObject->SetActive(collector && pieces);
  if (!collector || !pieces) return;
  // A piece arriving moves the bar and its count; the collector's picture is set as it opens.
  if (_collectorShown) collector->UpdatePiece(*pieces);
  else collector->Initialize(*pieces);
  _collectorShown = true;
}

void EventContestDialogView::ShowOdds(const Config::EventBox& box, engine::Rect infoRect) {
  engine::SceneObject* hintObject = sceneObject()->FindChild("_probabilityHint");
  if (auto* hint = hintObject ? hintObject->FindComponent<EventBoxProbabilityHint>() : nullptr) hint->Show(infoRect, box.probability);
}

void EventContestDialogView::OnBoxPressed(EventBoxItemView& box) {
  EventContestDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  if (!controller) return;
  const EventBoxType type = box.type();
  auto self = weak<EventContestDialogView>();
  StartCallbackRequest(box.priceButton(), [controller, type, self](auto done, auto failed) {
    controller->GetReward(
        type,
        [done, self] {
          done();
          // The currency left decides which prices take presses now.
          if (auto* view = self.get()) view->Refresh();
        },
        [failed](const std::string& error) { failed(error); });
  });
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {

void EventContestReceiveRewardDialogView::Fill(const UI::EventContestReceiveRewardParameters& parameters) {
  engine::SceneObject* placeholder = sceneObject()->FindChild("_itemPlaceholder");
  if (!placeholder) return;
  for (engine::SceneObject* old : std::vector<engine::SceneObject*>(placeholder->children())) engine::SceneObject::Destroy(old);
  if (parameters.rewards) PrizeFactory::CreatePrizeViews(*parameters.rewards, placeholder, PrizePrefabType::PrizesPrefabs);
}

// ---- The multiple offer's free try

namespace {
[[maybe_unused]] const bool kFreeTryRegistered = [] {
  engine::ComponentRegistry::Register<EventContestFreeTryView>("EventContestFreeTryView");
  return true;
}();
}  // namespace

// Each part is looked up until found: the template's inner components may come after this one.
void EventContestFreeTryView::BindParts() {
  if (!_productView)
    if (engine::SceneObject* product = sceneObject()->FindChild("_productView")) _productView = product->FindComponent<UI::ProductView>();
  Widgets::BindPart(_timer, sceneObject(), "_timer");
  if (_bound) return;
  if (engine::SceneObject* button = sceneObject()->FindChild("_buyButton")) _buyButton = button->FindComponent<engine::Button>();
  if (!_buyButton) return;
  _bound = true;
  auto self = weak<EventContestFreeTryView>();
  _buyButton->onClick.AddListener([self] {
    if (auto* view = self.get()) view->OnPressed();
  });
}

void EventContestFreeTryView::OnDestroying() {
  if (_timer && _timerEnded) _timer->onTimerEnded.RemoveRegistration(_timerEnded);
  _timerEnded = 0;
}

void EventContestFreeTryView::Initialize(const ProductBasic& product, Pressed pressed, int64_t freeTimer) {
  BindParts();
  _pressed = std::move(pressed);
  InitializeProduct(product);
  UpdateTimer(freeTimer);
}

void EventContestFreeTryView::InitializeProduct(const ProductBasic& product) {
  BindParts();
  _product = product;
  if (_productView) _productView->Initialize(product);
}

void EventContestFreeTryView::UpdateTimer(int64_t freeTimer) {
  BindParts();
  const int64_t remaining = freeTimer - Network::ServerTime::localTimeSinceStartup();
  if (remaining < 1) {
    SetCurrentState(false);
  } else {
    SetCurrentState(true);
    if (_timer) {
      if (!_timerEnded) {
        auto self = weak<EventContestFreeTryView>();
        _timerEnded = _timer->onTimerEnded.Add([self] {
          if (auto* view = self.get()) view->SetCurrentState(false);
        });
      }
      _timer->SetEndTime(Widgets::TimerBase::Now() + Utils::TimeSpan::FromSeconds(remaining));
    }
  }
  SetInteractable(true);
}

void EventContestFreeTryView::SetCurrentState(bool isTimerActive) {
  if (_buyButton) _buyButton->sceneObject()->SetActive(!isTimerActive);
  if (_timer) _timer->sceneObject()->SetActive(isTimerActive);
}

void EventContestFreeTryView::ClearState() {
  if (_buyButton) _buyButton->sceneObject()->SetActive(false);
  if (_timer) _timer->sceneObject()->SetActive(false);
}

void EventContestFreeTryView::SetInteractable(bool interactable) {
  if (_buyButton) _buyButton->SetInteractable(interactable);
}

void EventContestFreeTryView::OnPressed() {
  if (!_pressed) return;
  engine::RectTransform* rect = _productView ? _productView->iconRectTransform() : nullptr;
  _pressed(_product, rect);
}

// ---- The multiple offer

engine::Routine EventContestMultipleOfferDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  if (const auto* place = std::any_cast<std::string>(&parameter)) _fromParam = *place;
  _customStatRef = _fromParam;
  if (auto* view = _view()) view->Fill();
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
}

bool EventContestMultipleOfferDialog::queued() const {
  const UI::UIManager* manager = _links && _links->uiManager ? _links->uiManager : (UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr);
  return !(manager && manager->IsDialogVisible<EventContestHelixDialog>());
}

void EventContestMultipleOfferDialog::TryFree(std::function<void(int64_t)> success, std::function<void(const std::string&)> failed) {
  SendPopupButtonClick("try_free", "");
  EventContestController* contest = controller();
  if (!contest) {
    if (failed) failed(EventContestHelixService::kFreeTryError);
    return;
  }
  contest->helixService().GetTryFreeReward(std::move(success), std::move(failed));
}

void EventContestMultipleOfferDialog::AddProduct(const ProductBasic& product) {
  PlayerStats* player = _links ? _links->playerStats : nullptr;
  if (player) (void)player->AddProduct(product.id, product.count);
}

void EventContestMultipleOfferDialog::RemoveOffer() {
  if (auto* view = _view()) view->Hide();
}

void EventContestMultipleOfferDialogView::Fill() {
  Clear();
  auto config = EventContestOffersController::multipleOfferConfig();
  if (_title) _title->SetText(config ? config->title : std::string());
  if (_description) _description->SetText(config ? config->description : std::string());
  if (_contestFreeTry) {
    auto helix = EventContestHelixService::config();
    const ProductBasic freeProduct{1, ProductType::HelixTry};
    auto self = weak<EventContestMultipleOfferDialogView>();
    _contestFreeTry->Initialize(
        freeProduct,
        [self](const ProductBasic& product, engine::RectTransform* rect) {
          if (auto* view = self.get()) view->OnFreeTryItemPressed(product, rect);
        },
        helix ? int64_t{helix->nextTryFree} : 0);
  }
}

void EventContestMultipleOfferDialogView::OnFreeTryItemPressed(const ProductBasic& product, engine::RectTransform* rect) {
  EventContestMultipleOfferDialog* model = _model();
  if (!model || !_contestFreeTry || !_contestFreeTry->buyButton()) return;
  _contents = {rect};
  _products = {product};
  // The try goes once: the request helper holds the take button off until the server answered.
  auto self = weak<EventContestMultipleOfferDialogView>();
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  StartCallbackRequest(_contestFreeTry->buyButton(), [held, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    auto dialog = std::dynamic_pointer_cast<EventContestMultipleOfferDialog>(held.lock());
    if (!dialog) return failed("The offer is gone");
    dialog->TryFree(
        [self, done](int64_t next) {
          done();
          if (auto* view = self.get()) view->TryFreeSuccess(next);
        },
        [self, failed](const std::string& error) {
          failed(error);
          if (auto* view = self.get()) view->TryFreeFailed(error);
        });
  });
}

void EventContestMultipleOfferDialogView::TryFreeSuccess(int64_t nextTryFree) {
  EventContestMultipleOfferDialog* model = _model();
  if (!model) return;
  const bool animator = Widgets::FlyingPrizesAnimator::hasInstance();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  for (size_t j = 0; j < _products.size(); ++j) {
    model->AddProduct(_products[j]);
    if (animator && j < _contents.size() && _contents[j] && config)
      Widgets::FlyingPrizesAnimator::instance()->Animate(config->GetProductImageUrl(static_cast<int>(_products[j].id), ProductSize::small), "all",
                                                         _contents[j], static_cast<int64_t>(_products[j].count), nullptr);
  }
  auto self = weak<EventContestMultipleOfferDialogView>();
  auto restart = [self, nextTryFree] {
    if (auto* view = self.get())
      if (view->_contestFreeTry) view->_contestFreeTry->UpdateTimer(nextTryFree);
  };
  // The countdown to the next try starts as the flights end.
  if (!animator) return restart();
  _prizesAnimationCoroutine = Widgets::FlyingPrizesAnimator::instance()->Flush(nullptr, restart);
}

void EventContestMultipleOfferDialogView::TryFreeFailed(const std::string& error) {
  if (_contestFreeTry) _contestFreeTry->SetInteractable(true);
  Logg::LogError("TryFreeFailed:" + error);
}

bool EventContestMultipleOfferDialogView::flightRunning() const { return _prizesAnimationCoroutine.IsRunning(); }

void EventContestMultipleOfferDialogView::OnHide() {
  Clear();
  UI::AnimatedAppearDialogView<EventContestMultipleOfferDialog>::OnHide();
}

void EventContestMultipleOfferDialogView::Clear() {
  engine::Routines::Stop(_prizesAnimationCoroutine);
  _prizesAnimationCoroutine = {};
}

}  // namespace Vorl::FeatureDialogs
