/*
 * Turns the configured polls into a list of models and carries the player's reply to the server.
 * Initialize fills the list and listens for purchases; a purchase looks up the first-purchase
 * model and opens its dialog. An answer books the model's rewards, runs through the vote
 * controller in a coroutine, and then either drops the model or takes the rewards back; a decline
 * books nothing. The coroutines and the purchase listener hold a weak life token, because they may
 * run after the service is gone.
 */
#include "room/extras/VoteService.h"

#include "dialogs/games/VoteDialog.h"
#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/FollowersOffersRecords.h"
#include "shop/payments/MobilePayments.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

// The outcome is reported through `state` alone: a missing connection, a missing answer and an
// answer without success all end as a failed state.
engine::Routine VoteController::SendVoteAnswerRequest(Merovint::Utils::ProgressStatePtr state, Config::VoteTypeEnum voteId,
                                                      std::string answerId, std::string text) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::VoteAnswerRequest request;
  request.voteId = voteId;
  request.answerId = std::move(answerId);
  request.text = std::move(text);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::VoteAnswerResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::VoteAnswerRequest, Network::VoteAnswerResponse>(child, request);
  // An earlier failure keeps its own error text instead of getting the one below.
  if (state->isFailed()) co_return;
  if (!child->result() || !child->result()->success) state->OnFailed("success == false");
}

VoteService::~VoteService() { Clear(); }

void VoteService::SetupDependencies(MobilePayments* mobilePayments, PlayerStats* playerStats,
                                    Network::BackendConnection* backendConnection) {
  // The purchase token belongs to the old payments object, so it is given back before the pointer
  // changes. Initialize has to be called again afterwards.
  Clear();
  _mobilePayments = mobilePayments;
  _playerStats = playerStats;
  _backendConnection = backendConnection;
  _voteController = VoteController(backendConnection);
}

std::shared_ptr<Config::VoteConfig> VoteService::config() const { return GameConfig::ModuleConfig<Config::VoteConfig>(); }

bool VoteService::isEnabled() const {
  // A record without its list reads as an empty list here: nothing to ask then.
  auto record = config();
  return GameConfig::ModuleEnabled<Config::VoteConfig>() && record && !record->votingList.empty();
}

void VoteService::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  // With polls disabled the service still counts as initialized, but it has no models and no
  // purchase listener.
  if (!isEnabled()) return;
  for (const auto& item : config()->votingList) _voteModels.emplace_back(item);
  if (_mobilePayments) {
    std::weak_ptr<char> life = _life;
    _purchaseToken = _mobilePayments->onPurchaseSuccess.Add([this, life] {
      if (!life.expired()) OnPurchaseSuccess();
    });
  }
}

void VoteService::Clear() {
  if (_mobilePayments && _purchaseToken) _mobilePayments->onPurchaseSuccess.RemoveRegistration(_purchaseToken);
  _purchaseToken = 0;
  _voteModels.clear();
  initialized = false;
}

const VoteModel* VoteService::GetVoteModelById(Config::VoteTypeEnum id) const {
  for (const VoteModel& m : _voteModels)
    if (m.id == id) return &m;
  return nullptr;
}

void VoteService::Remove(Config::VoteTypeEnum id) {
  for (auto it = _voteModels.begin(); it != _voteModels.end(); ++it)
    if (it->id == id) {
      _voteModels.erase(it);
      return;
    }
}

void VoteService::OnPurchaseSuccess() {
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  if (manager && manager->currentScreen()) {
    const std::string screen = manager->currentScreen()->name();
    // On these two screens the poll is skipped for this purchase; the model stays, so a later
    // purchase can still open it.
    if (screen == "SaveTheGirlScreen" || screen == "DatingRoutesScreen") return;
  }
  const VoteModel* model = GetVoteModelById(Config::VoteTypeEnum::FirstPurchase);
  if (!model) return;
  // Counted before the dialog type is looked up, so a request that ends in the warning below
  // counts too.
  ++dialogsShown;
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  const UI::UiTypePtr type = UI::UiTypes::FindByName("VoteDialog");
  if (!ui || !type) {
    Logg::LogWarning("[VoteService] The poll dialog is not available in this build");
    return;
  }
  ui->ShowDialogImmediately(type, std::any(UI::Dialogs::VoteDialogParameters{*model}), false, false);
}

Utils::RevertAction VoteService::TryAddRewards(const VoteModel& voteItemInfo) {
  Utils::RevertAction undo;
  if (!_playerStats) return undo;
  for (const ProductBasic& reward : voteItemInfo.rewards) undo = undo + _playerStats->AddProduct(reward.id, reward.count);
  return undo;
}

void VoteService::SendVoteAnswer(Config::VoteTypeEnum voteId, const std::string& answerId, const std::string& text,
                                 std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  // The reward is booked before the answer leaves and taken back if it fails: the answer's own
  // status already carries the server's payment, so a credit after it would count it twice.
  Utils::RevertAction undo;
  // Without a model nothing is booked and the undo stays empty, yet the answer is still sent.
  if (const VoteModel* model = GetVoteModelById(voteId)) undo = TryAddRewards(*model);
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
  // while captures would die with the temporary lambda at the first suspension.
  CoroutinesHost::StartCoroutine([](VoteService* self, std::weak_ptr<char> alive, Merovint::Utils::ProgressStatePtr s,
                                    Config::VoteTypeEnum id, std::string answer, std::string free, Utils::RevertAction booked,
                                    std::function<void()> done, std::function<void(const std::string&)> failed) -> engine::Routine {
    co_await self->_voteController.SendVoteAnswerRequest(s, id, std::move(answer), std::move(free));
    // `self` may dangle by now, so the token is tested before any use of it; neither callback runs
    // in that case.
    if (alive.expired()) co_return;
    if (s->isFailed()) {
      booked.ApplyRevert();
      if (failed) failed(s->error());
      co_return;
    }
    // The callback runs while the model is still listed; after Remove a further purchase no longer
    // finds it.
    if (done) done();
    self->Remove(id);
  }(this, life, state, voteId, answerId, text, undo, std::move(onCompleted), std::move(onError)));
}

// A decline is the same request with an empty answer and text. If it fails, the model stays and
// the poll can open again.
void VoteService::SendDecline(Config::VoteTypeEnum voteId) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](VoteService* self, std::weak_ptr<char> alive, Merovint::Utils::ProgressStatePtr s,
                                    Config::VoteTypeEnum id) -> engine::Routine {
    co_await self->_voteController.SendVoteAnswerRequest(s, id, {}, {});
    if (alive.expired() || s->isFailed()) co_return;
    self->Remove(id);
  }(this, life, state, voteId));
}

}  // namespace Vorl
