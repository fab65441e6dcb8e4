/*
 * Asks the server to open one box, then adds the prize to the player state and calls the caller
 * back. The coroutine only fills a shared slot; the callbacks given to Start do the rest, and both
 * test a weak handle on _life, so after a Reset the caller hears nothing.
 */
#include "progress/events/EventContestRewardService.h"

#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Network::EventContestOpenBoxRequest;
using Network::EventContestOpenBoxResponse;

void EventContestRewardService::GetReward(EventBoxType boxType, std::function<void(const PrizesBasic&)> onBuyComplete,
                                          std::function<void(const std::string&)> onError) {
  Network::BackendConnection* backend = _backend;
  // Shared, because the coroutine writes the slot and the completion callback reads it, and either
  // may outlive this call.
  auto prize = std::make_shared<std::shared_ptr<PrizesBasic>>();
  auto task = std::make_shared<FunctionalTask>([backend, boxType, prize](ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<EventContestOpenBoxResponse>>(1);
    if (!backend) {
      child->OnFailed("No backend connection");
      co_return;
    }
    EventContestOpenBoxRequest request;
    request.type = boxType;
    co_await backend->SendServerRequestAsync<EventContestOpenBoxRequest, EventContestOpenBoxResponse>(child, request);
    // A failed request has its error on the state already, so no second one is added.
    if (state->isFailed()) co_return;
    if (!child->result() || !child->result()->prize) {
      state->OnFailed("the answer holds no prize");
      co_return;
    }
    *prize = child->result()->prize;
  });
  std::weak_ptr<char> life = _life;
  auto failed = [life, onError](const std::string& error) {
    const std::string text = kErrorPrefix + error;
    // Logged even when a Reset has cut the caller off.
    Logg::LogError(text);
    if (!life.expired() && onError) onError(text);
  };
  task->Start(
      [this, life, prize, onBuyComplete] {
        // The life test comes before any use of this: the service holds the only strong handle, so
        // an expired one means it was reset or destroyed.
        if (life.expired() || !*prize) return;
        if (_playerStats) AddGrantedPrizes(*_playerStats, prize->get());
        if (onBuyComplete) onBuyComplete(**prize);
      },
      failed, [failed](int32_t, const std::string& error) { failed(error); });
}

}  // namespace Vorl
