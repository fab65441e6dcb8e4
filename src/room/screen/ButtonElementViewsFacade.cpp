/*
 * Keeps the button panel's views and counters in step with the game's services. The constructor
 * gives each view its data and sets the first counts; after SubscribeButtonsEvents, service events
 * either refresh the views of one type or write a new count into the data provider's records.
 * Services may be null, and what depends on them is then skipped or counted as zero.
 */
#include "room/screen/ButtonElementViewsFacade.h"

#include <limits>

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "progress/events/EventContestButtonElementView.h"
#include "progress/events/EventContestController.h"
#include "progress/pass/TasksButtonElementView.h"
#include "shop/offers/AdsButtonElementView.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "social/messages/MessagesButtonElementView.h"

namespace Vorl::Widgets {

// The registrations while subscribed, each with the event it was added to.
struct ButtonElementViewsFacade::Subscriptions {
  Utils::Event<>* tasksUpdated = nullptr;
  uint64_t tasks = 0;
  Utils::Event<>* unreadChanged = nullptr;
  uint64_t unread = 0;
  Utils::Event<>* currencyChanged = nullptr;
  uint64_t currency = 0;
  Utils::Event<>* doubleReward = nullptr;
  uint64_t doubleRewardId = 0;
  Utils::Event<>* rewardedVideo = nullptr;
  uint64_t rewardedVideoId = 0;
  // The backend listener is removed by object and method rather than by an id, so a flag is enough
  // to remember it.
  bool messages = false;

  // A null event pointer marks a registration that was not made. The events are held by plain
  // pointer, so each must still exist when this runs. Resetting the struct at the end makes a
  // second call do nothing.
  void Dispose() {
    if (tasksUpdated) tasksUpdated->RemoveRegistration(tasks);
    if (unreadChanged) unreadChanged->RemoveRegistration(unread);
    if (currencyChanged) currencyChanged->RemoveRegistration(currency);
    if (doubleReward) doubleReward->RemoveRegistration(doubleRewardId);
    if (rewardedVideo) rewardedVideo->RemoveRegistration(rewardedVideoId);
    *this = {};
  }
};

ButtonElementViewsFacade::ButtonElementViewsFacade(std::vector<AButtonElementView*> buttonViews,
                                                   ButtonPanelElementDataProvider* dataProvider, const ButtonPanelServices& game)
    : _dataProvider(dataProvider), _game(game), _subscriptions(std::make_unique<Subscriptions>()) {
  for (AButtonElementView* view : buttonViews) {
    if (!view) continue;
    view->Init(_dataProvider ? _dataProvider->GetButtonsData(view->buttonType()) : nullptr);
    _buttonsViews.push_back(view->weak<AButtonElementView>());
  }
  // The first counts are set by hand, since the subscriptions report only later changes.
  if (auto messages = _dataProvider ? _dataProvider->GetButtonsData<MessagesButtonElementData>() : nullptr)
    messages->UpdateMessagesCount(UnreadCount());
  UpdateEventContestCounter();
}

// The registered callbacks hold this object's address, so they must be gone before it is.
ButtonElementViewsFacade::~ButtonElementViewsFacade() { UnsubscribeButtonsEvents(_game); }

// Adds the two unread totals of the player state, the ward's included; without a player state the
// count is 0.
int ButtonElementViewsFacade::UnreadCount() const {
  PlayerStats* stats = _game.playerStats;
  return stats ? stats->totalUnreadMessageCount() + stats->totalUnreadMessageCountWard() : 0;
}

void ButtonElementViewsFacade::UpdateButtons() {
  // The handles are weak, so a view destroyed since the constructor gives null and is skipped.
  for (const auto& view : _buttonsViews)
    if (AButtonElementView* v = view.get()) v->UpdateButton();
}

// The registrations are made on the services in `game`, while the counters they refresh read
// `_game` from the constructor.
void ButtonElementViewsFacade::SubscribeButtonsEvents(const ButtonPanelServices& game) {
  _subscriptions->Dispose();
  Subscriptions& s = *_subscriptions;
  // The task list's updates only when the player has one now.
  if (game.playerStats) {
    s.tasksUpdated = &game.playerStats->tasks().onTasksUpdated;
    s.tasks = s.tasksUpdated->Add([this] { UpdateButton<TasksButtonElementView>(); });
    s.unreadChanged = &game.playerStats->onTotalUnreadMessagesChanged;
    // Once the player state's total changes, the pushes counted locally are dropped, so that they
    // are not added again on top of the new total.
    s.unread = s.unreadChanged->Add([this] { _unreadMessagesIncrement = 0; });
  }
  if (game.eventContestController) {
    s.currencyChanged = &game.eventContestController->onCurrencyChanged;
    s.currency = s.currencyChanged->Add([this] { UpdateEventContestCounter(); });
  }
  if (game.doubleRewardedChangeController) {
    s.doubleReward = &game.doubleRewardedChangeController->onDoubleRewardChange;
    s.doubleRewardId = s.doubleReward->Add([this] { UpdateButton<AdsButtonElementView>(); });
  }
  if (game.rewardedVideoAvailabilityController) {
    s.rewardedVideo = &game.rewardedVideoAvailabilityController->onRewardedVideoChange;
    // Video availability and the doubled reward both refresh the same type of view.
    s.rewardedVideoId = s.rewardedVideo->Add([this] { UpdateButton<AdsButtonElementView>(); });
  }
  Network::BackendConnection::AddEventsListener<Network::Events::DialogsReceiveMessage>({this, &ButtonElementViewsFacade::OnMessageReceived});
  s.messages = true;
}

void ButtonElementViewsFacade::UnsubscribeButtonsEvents(const ButtonPanelServices&) {
  // The flag has to be read before Dispose, which clears it with the rest. The services argument
  // is not needed, because each registration remembers its own event.
  if (_subscriptions->messages)
    Network::BackendConnection::RemoveListener<Network::Events::DialogsReceiveMessage>({this, &ButtonElementViewsFacade::OnMessageReceived});
  _subscriptions->Dispose();
}

void ButtonElementViewsFacade::OnMessageReceived(const Network::Events::DialogsReceiveMessage&) { UpdateMessangerCounter(); }

void ButtonElementViewsFacade::UpdateMessangerCounter() {
  // Runs ahead of the player state by the pushes received until its count changes.
  ++_unreadMessagesIncrement;
  // With 5 unread in the player state, two pushes show 6 and then 7, although the state itself
  // still says 5.
  if (auto messages = _dataProvider ? _dataProvider->GetButtonsData<MessagesButtonElementData>() : nullptr)
    messages->UpdateMessagesCount(UnreadCount() + _unreadMessagesIncrement);
}

void ButtonElementViewsFacade::UpdateEventContestCounter() {
  const GameConfig* config = _game.gameConfig;
  EventContestController* contest = _game.eventContestController;
  // With the contest switched off or not configured, the counter is left at its last value rather
  // than set to zero.
  if (!config || !contest || !config->eventContestConfig() || !config->eventContestEnabled()) return;
  auto data = _dataProvider ? _dataProvider->GetButtonsData<EventContestButtonElementData>() : nullptr;
  if (!data) return;
  const uint64_t count = contest->currentCurrency();
  data->UpdateCurrencyCount(count);
}

}  // namespace Vorl::Widgets
