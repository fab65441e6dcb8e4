/*
 * Keeps the polls that are still open and implements the UI's interface for answering them. The
 * service holds raw pointers to payments, stats and connection, none of which it owns, and hands
 * the connection to a small controller that makes the request. SetupDependencies must come before
 * Initialize, since it clears what Initialize builds.
 */
#pragma once
// Server-configured polls: the models built from the "vote" module, the first-purchase poll
// opened after a purchase, answers and declines sent back, and the rewards of an answer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/RevertAction.h"
#include "net/records/PollRecords.h"
#include "engine/loop/Routine.h"
#include "core/reactive/ProgressState.h"
#include "ui/framework/VoteAnswers.h"

namespace Vorl {

class MobilePayments;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class VoteController {
 public:
  explicit VoteController(Network::BackendConnection* backendConnection = nullptr) : _backendConnection(backendConnection) {}
  engine::Routine SendVoteAnswerRequest(Merovint::Utils::ProgressStatePtr state, Config::VoteTypeEnum voteId,
                                        std::string answerId, std::string text);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

class VoteService final : public UI::IVoteAnswers {
 public:
  ~VoteService();
  void SetupDependencies(MobilePayments* mobilePayments, PlayerStats* playerStats, Network::BackendConnection* backendConnection);
  MobilePayments* mobilePayments() const { return _mobilePayments; }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  bool isEnabled() const;
  std::shared_ptr<Config::VoteConfig> config() const;
  void Initialize();
  void Clear();
  // The pointer leads into the model list: it is null when no model has the id, and it must not be
  // kept across Remove, Clear or Initialize.
  const VoteModel* GetVoteModelById(Config::VoteTypeEnum id) const;
  void SendVoteAnswer(Config::VoteTypeEnum voteId, const std::string& answerId, const std::string& text,
                      std::function<void()> onCompleted, std::function<void(const std::string&)> onError) override;
  void SendDecline(Config::VoteTypeEnum voteId) override;
  // Books the model's rewards; returns their undo.
  Utils::RevertAction TryAddRewards(const VoteModel& voteItemInfo);
  void OnPurchaseSuccess();
  const std::vector<VoteModel>& voteModels() const { return _voteModels; }

  size_t initializeCount = 0;
  // True after Initialize even when the polls are disabled; Clear resets it.
  bool initialized = false;
  // How often the poll dialog was asked for.
  int dialogsShown = 0;

 private:
  void Remove(Config::VoteTypeEnum id);
  MobilePayments* _mobilePayments = nullptr;
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  VoteController _voteController;
  std::vector<VoteModel> _voteModels;
  // 0 means that no purchase listener is registered.
  uint64_t _purchaseToken = 0;
  // Coroutines and listeners hold it weakly and see it expire with the service.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
