#pragma once
// A finished task's reward, claimed with its game's own request. The server's yes runs `granted`
// (the prize and the task's removal, the caller's) and then `onComplete`, once and only while the
// owner's `life` stands; a refusal, a lost answer or no connection fails with "Can't Get Task Reward".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "net/backend/BackendConnection.h"

namespace Vorl {

template <class Request, class Response>
void ClaimTaskReward(Network::BackendConnection* backend, uint32_t taskId, std::weak_ptr<char> life,
                     std::function<void()> granted, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed) {
  auto request = std::make_shared<Merovint::Utils::FunctionalTask>([backend, taskId](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<Response>>(1);
    if (backend) {
      Request reward;
      reward.id = taskId;
      co_await backend->SendServerRequestAsync<Request, Response>(child, reward);
    }
    if (!backend || child->isFailed() || !child->result() || !child->result()->success) {
      Logg::LogError("Can't Get Task Reward");
      state->OnFailed("Can't Get Task Reward");
    }
  });
  auto failed = std::make_shared<std::function<void(const std::string&)>>(std::move(onFailed));
  request->Start(
      [life = std::move(life), granted = std::move(granted), onComplete = std::move(onComplete)] {
        if (life.expired()) return;
        if (granted) granted();
        if (onComplete) onComplete();
      },
      [failed](const std::string& error) {
        if (*failed) (*failed)(error);
      },
      [failed](int32_t, const std::string& error) {
        if (*failed) (*failed)(error);
      });
}

}  // namespace Vorl
