/*
 * Keeps the player's list of relations in step with the server and carries the player's actions on
 * it back. Controller events arrive through Subscribe and change counters, attention points or
 * single rows, or open dialogs; page loads fill the list model, which is sorted and then announces
 * one reset. Requests run as coroutines that the service does not wait for, so two guards decide
 * whether a late answer still counts: the life token, replaced at logout and gone with the
 * service, and the load generation, raised at each emptying of the list for a new load.
 * SetupDependencies has to supply a controller before requests can leave, and Initialize has to
 * supply the configuration that the rewards, settings and attention points depend on.
 */
#include "social/relations/RelationsService.h"

#include <algorithm>
#include <unordered_set>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/RelationsConfigRecords.h"
#include "dialogs/social/RelationsProgressDialog.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "social/relations/RelationModelButtonsHandler.h"
#include "social/relations/RelationsController.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/ShortProfile.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/profile/screen/ProfileScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomShowParameter.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "net/records/Profile.h"
#include "net/records/RoomRequestsRecords.h"

namespace Vorl {

// ---- The list model

namespace Relations {

// Null items are dropped here, which is why the sort, the searches and the page load can
// dereference rows without a check. No event fires: the caller is expected to sort next, and the
// sort announces the change.
void UserRelationsModel::AppendSilently(std::vector<Item> items) {
  for (auto& item : items) {
    if (item) _relations.push_back(std::move(item));
  }
}

// Both orders put rows with an uncollected reward first and only then compare time or level,
// highest first. By Level, rows of level 5, level 2 with a reward and level 7 come out as 2, 7, 5.
// Ties keep their former order, so rows that are equal do not jump about when a page is added.
bool UserRelationsModel::SortUserRelationsByType(SortType sortType) {
  if (sortType == SortType::Date) {
    std::stable_sort(_relations.begin(), _relations.end(), [](const Item& a, const Item& b) {
      const bool ra = a->HasUncollectedReward(), rb = b->HasUncollectedReward();
      if (ra != rb) return ra;
      return a->GetLastActionTime() > b->GetLastActionTime();
    });
  } else if (sortType == SortType::Level) {
    std::stable_sort(_relations.begin(), _relations.end(), [](const Item& a, const Item& b) {
      const bool ra = a->HasUncollectedReward(), rb = b->HasUncollectedReward();
      if (ra != rb) return ra;
      return a->GetCurrentProgressLevel() > b->GetCurrentProgressLevel();
    });
  } else {
    Logg::LogError("[UserRelationsModel] Sort type not implemented!");
    return false;
  }
  // Fires even when the order did not change or the list is empty, because this is also how
  // appended rows and an empty first page become known to listeners.
  onReset.Invoke();
  return true;
}

void UserRelationsModel::Reset() {
  // An already empty list stays quiet, so repeated resets do not make listeners rebuild for
  // nothing.
  if (_relations.empty()) return;
  _relations.clear();
  onReset.Invoke();
}

// Compares addresses, not user ids, and reports the row's index at this moment; a later sort makes
// that index stale. An item that has left the list is ignored, which lets late answers report a
// row without checking that it is still listed.
void UserRelationsModel::ReportChanged(const IRelationViewModel* item) {
  for (size_t i = 0; i < _relations.size(); ++i) {
    if (_relations[i].get() == item) {
      onItemChanged.Invoke(i);
      return;
    }
  }
}

// Rows without a profile are passed over, and a partner who is not on a loaded page gives null, so
// callers have to test the result.
UserRelationsModel::Item UserRelationsModel::FindByUserId(uint64_t userId) const {
  for (const Item& item : _relations) {
    auto profile = item->GetProfile();
    if (profile && profile->userId == userId) return item;
  }
  return nullptr;
}

// The casts keep the division from being a whole-number one: 30 of 120 gives 0.25 instead of 0.
// Points above the maximum, such as 150 of 120, are held at 1, and negative points at 0.
float AttentionPointsModel::Fill() const {
  if (maxPoints <= 0) return 0.0f;
  return std::clamp(static_cast<float>(currentPoints) / static_cast<float>(maxPoints), 0.0f, 1.0f);
}

}  // namespace Relations

// ---- The service

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressState;

RelationsService::RelationsService() : _buttonsHandler(std::make_unique<RelationModelButtonsHandler>(this)) {}

// Defined here, where the handler's full type is known, since the header only declares it and the
// unique_ptr needs the type to delete it. The event callbacks hold a bare pointer to this service,
// so they have to be removed before it goes.
RelationsService::~RelationsService() { Unsubscribe(); }

// Null both without a controller and with a controller that has no connection. The request methods
// use it as their test for being able to send, so a non-null answer also means that
// _relationsController can be used.
Network::BackendConnection* RelationsService::Backend() const {
  return _relationsController ? _relationsController->backendConnection : nullptr;
}

void RelationsService::SetupDependencies(RelationsController* relationsController, DatingRoutesController* datingRoutesController) {
  // Has to come before the pointer is replaced: the registrations belong to the former controller
  // and can only be removed from its events.
  Unsubscribe();
  _relationsController = relationsController;
  _datingRoutesController = datingRoutesController;
  Subscribe();
}

void RelationsService::Subscribe() {
  RelationsController* c = _relationsController;
  if (!c) return;
  // A weak token taken along with the raw pointer; Unsubscribe asks it whether the controller
  // still exists before touching it.
  _controllerLife = c->lifetime();
  // The position in this list is the only link between a registration and its event: Unsubscribe
  // removes entry 0 from the first event and so on up to entry 9. Braced lists are evaluated left
  // to right, so the order is dependable. An event added or moved here needs the same change
  // there.
  _subscriptions = {
      c->onRelationsCounterChanged.Add([this](const Network::Events::RelationsCounterChanged& p) { OnCounterChanged(p.amount); }),
      c->onRelationProgressChanged.Add([this](const Network::Events::RelationProgressChanged& p) { OnProgressChanged(p); }),
      c->onActivateImageUpload.Add([this](const Network::Events::ActivateImageUpload& p) { OnImageUploadActivated(p.interlocutorId); }),
      c->onRoomMutualVorlReceived.Add([this] { OnMutualVorl(); }),
      c->onRelationsUnlockedByServer.Add([this] { OnUnlockedByServer(); }),
      c->onUpdateAttentionPoints.Add([this](const Network::Events::RelationsUpdateAttentionPoints& p) { OnAttentionPointsUpdated(p); }),
      c->onRelationsSummaryProgress.Add([this](const Network::Events::RelationsSummaryProgress& p) { ShowRelationsSummaryDialog(p.courtships); }),
      c->onRelationsNewLevelPopup.Add([this](const Network::Events::RelationNewLevelPopup& p) { OnRelationNewLevelPopup(p); }),
      c->onRelationsUpdated.Add([this](const Network::Events::RelationsUpdatedPopup& p) { ShowRelationsUpdated(p); }),
      c->onRelationsWarning.Add([this](const Network::Events::RelationsWarning& p) { ShowRelationsWarning(p); }),
  };
}

void RelationsService::Unsubscribe() {
  // The controller may have gone first (both end with the app): then its events went with it.
  if (!_relationsController || _subscriptions.empty() || _controllerLife.expired()) {
    // Only the ids are forgotten here; the controller pointer may be dangling and is not
    // dereferenced on this path.
    _subscriptions.clear();
    return;
  }
  RelationsController* c = _relationsController;
  c->onRelationsCounterChanged.RemoveRegistration(_subscriptions[0]);
  c->onRelationProgressChanged.RemoveRegistration(_subscriptions[1]);
  c->onActivateImageUpload.RemoveRegistration(_subscriptions[2]);
  c->onRoomMutualVorlReceived.RemoveRegistration(_subscriptions[3]);
  c->onRelationsUnlockedByServer.RemoveRegistration(_subscriptions[4]);
  c->onUpdateAttentionPoints.RemoveRegistration(_subscriptions[5]);
  c->onRelationsSummaryProgress.RemoveRegistration(_subscriptions[6]);
  c->onRelationsNewLevelPopup.RemoveRegistration(_subscriptions[7]);
  c->onRelationsUpdated.RemoveRegistration(_subscriptions[8]);
  c->onRelationsWarning.RemoveRegistration(_subscriptions[9]);
  _subscriptions.clear();
}

// May run again with a fresh record, or with null, which sets both counters to 0 and drops the
// attention points. The loaded relations list is left alone; emptying that is the work of
// TryResetModel and ClearForLogout.
void RelationsService::Initialize(std::shared_ptr<Config::RelationsConfig> config) {
  Clear();
  // Stored before the attention points are built, because AttentionStateDescription looks the text
  // up in _config and would otherwise search the previous record.
  _config = std::move(config);
  vorlesToUnlockAmount.SetValue(_config ? _config->vorlesToUnlockAmount : 0);
  newRelationsCount.SetValue(_config ? _config->newCourtshipsAmount : 0);
  if (_config && _config->attentionPointsInfo) {
    const Config::AttentionPointsInfo& info = *_config->attentionPointsInfo;
    auto model = std::make_shared<Relations::AttentionPointsModel>();
    model->currentPoints = info.currentPoints;
    model->maxPoints = info.maxPoints;
    model->currentState = info.currentState;
    model->endTs = info.endTs;
    model->stateDescription = AttentionStateDescription(info.currentState);
    // A new model replaces the old one instead of being written into it, so a holder of the
    // earlier pointer keeps the earlier values until it asks again.
    _attentionPoints = std::move(model);
  } else {
    if (_attentionPoints) {
      // Others may still share this model after it is let go below. Zeroing it first makes their
      // bar empty, since Fill gives 0 for a maximum of 0.
      _attentionPoints->currentPoints = _attentionPoints->currentState = _attentionPoints->maxPoints = 0;
      _attentionPoints->stateDescription.clear();
    }
    _attentionPoints.reset();
  }
  ++initializeCount;
  initialized = true;
}

void RelationsService::ClearForLogout() {
  // Pages still on their way carry the old number. Raising it also covers page callbacks, which
  // compare against it before they touch the paging flags.
  ++_loadGeneration;
  _pageInFlight = false;
  _lastPageReached = false;
  _firstPageSize = 0;
  _buttonsHandler->Reset();
  // Lowered by hand because the coroutine of a join in flight stops at its life check and never
  // reaches the line that lowers it. Without this the next account could not join anyone. The same
  // holds for _collecting, cleared below.
  _joining = false;
  // Loads, collections and settings of the account that left answer nobody.
  _life = std::make_shared<char>();
  _relationsModel.Reset();
  _relationsModel.totalRelationsAmount.SetValue(0);
  _newRelationsShown.clear();
  _collecting.clear();
  _attentionPoints.reset();
  newRelationsCount.SetValue(0);
  vorlesToUnlockAmount.SetValue(0);
  _config.reset();
  initialized = false;
}

// The first entry with this id wins; an unknown state, or a record without attention points, gives
// an empty text.
std::string RelationsService::AttentionStateDescription(int state) const {
  if (!_config || !_config->attentionPointsInfo) return {};
  for (const auto& entry : _config->attentionPointsInfo->progressStates) {
    if (entry.id == state) return entry.description;
  }
  return {};
}

// ---- Pushes

void RelationsService::OnCounterChanged(int amount) { newRelationsCount.SetValue(std::max(0, amount)); }

// Only a partner already listed is updated; others are ignored, as their row will be built from a
// page. The list is not sorted again, so the row keeps its place until the next sort even if its
// level or reward changed.
void RelationsService::OnProgressChanged(const Network::Events::RelationProgressChanged& push) {
  auto item = _relationsModel.FindByUserId(push.userId);
  if (!item) return;
  item->UpdateProgress(push);
  _relationsModel.ReportChanged(item.get());
}

void RelationsService::OnImageUploadActivated(uint64_t interlocutorId) {
  auto item = _relationsModel.FindByUserId(interlocutorId);
  if (item && item->GetProfile()) item->GetProfile()->canUploadImage = true;
}

// Counts down one vorl per push and stops at 0. With 2 left the first push gives 1 and the dialog
// call returns at its own check; the second gives 0 and the dialog may open.
void RelationsService::OnMutualVorl() {
  const int left = vorlesToUnlockAmount.value();
  if (left <= 0) return;
  vorlesToUnlockAmount.SetValue(left - 1);
  ShowOnboardingRelationsDialog();
}

void RelationsService::OnUnlockedByServer() {
  // When the countdown has already reached 0, the dialog had its chance there, so the server's
  // unlock does not bring it up a second time.
  if (vorlesToUnlockAmount.value() <= 0) return;
  vorlesToUnlockAmount.SetValue(0);
  ShowOnboardingRelationsDialog();
}

void RelationsService::ShowOnboardingRelationsDialog() {
  // Needs both a finished countdown and a configuration that marks the relations button as
  // disabled. Callers therefore have to store the new count before they call.
  if (vorlesToUnlockAmount.value() >= 1 || !IsRelationsButtonDisabled()) return;
  FeatureDialogs::RelationsOnboardingDialog::ShowParameters parameters;
  parameters.startWithWelcome = true;
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::RelationsOnboardingDialog>(std::any(parameters));
}

void RelationsService::OnAttentionPointsUpdated(const Network::Events::RelationsUpdateAttentionPoints& push) {
  if (!_attentionPoints) return;
  // Kept before the overwrite, because the event reports the change as from, to and maximum: a
  // push from 10 to 25 of 100 invokes it with 10, 25, 100.
  const int before = _attentionPoints->currentPoints;
  _attentionPoints->currentPoints = push.currentPoints;
  _attentionPoints->maxPoints = push.maxPoints;
  // The description is looked up only when the state differs. The event below fires either way,
  // also when the points stayed the same.
  if (push.currentState != _attentionPoints->currentState) {
    _attentionPoints->currentState = push.currentState;
    _attentionPoints->stateDescription = AttentionStateDescription(push.currentState);
  }
  onRelationPointsUpdated.Invoke(before, push.currentPoints, push.maxPoints);
}

Relations::RelationsProgressListItemModel RelationsService::BuildRelationsSummary(
    const std::vector<Network::Events::RelationProgress>& entries) {
  Relations::RelationsProgressListItemModel model;
  for (const auto& entry : entries) {
    Relations::UserRelationProgress line{entry.profile, entry.level};
    switch (entry.progressType) {
      case Network::Events::ProgressType::New: model.newRelations.push_back(line); break;
      case Network::Events::ProgressType::Increased: model.increasedRelations.push_back(line); break;
      case Network::Events::ProgressType::Decreased: model.decreasedRelations.push_back(line); break;
      default: break;
    }
  }
  return model;
}

void RelationsService::ShowRelationsSummaryDialog(const std::vector<Network::Events::RelationProgress>& entries) {
  if (!UI::Openers::hasInstance()) return;
  FeatureDialogs::RelationsProgressDialogParameters parameters{BuildRelationsSummary(entries)};
  // Without a model the dialog's attention points keep their default, so the dialog gets the
  // relation lists alone.
  if (_attentionPoints)
    parameters.progressData.attentionPoints =
        Relations::RelationsAttentionPoints{_attentionPoints->currentPoints, _attentionPoints->maxPoints, _attentionPoints->stateDescription};
  UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::RelationsProgressDialog>(std::any(parameters));
}

void RelationsService::ShowRelationsSummaryProgress() {
  if (!_config || _config->courtshipsProgress.empty()) return;
  ShowRelationsSummaryDialog(_config->courtshipsProgress);
}

// ---- Pages

void RelationsService::TryResetModel() {
  // Makes pages in flight stale before their flags are cleared, so a late answer cannot mix rows
  // into the emptied list. The total is left as it was; that does no harm to paging, as
  // LoadNextPage refuses an empty list before it reads the total.
  ++_loadGeneration;
  _pageInFlight = false;
  _lastPageReached = false;
  _firstPageSize = 0;
  _relationsModel.Reset();
}

void RelationsService::GetAdvancedRelations(SortType sortType, int offset, std::function<void(bool)> onCompleted) {
  Network::BackendConnection* backend = Backend();
  // Here onCompleted runs inside this call, not later. Callers have to set their flags before
  // calling, or the callback's changes would be overwritten.
  if (!backend) {
    if (onCompleted) onCompleted(false);
    return;
  }
  const uint64_t generation = _loadGeneration;
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<Network::ResponseState<Network::GetAdvancedRelationsResponse>>();
  // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
  // the coroutine's frame, while captures would live in the temporary lambda, which is gone once
  // this statement ends and the coroutine is still waiting.
  CoroutinesHost::StartCoroutine([](RelationsService* self, std::weak_ptr<char> life, uint64_t generation,
                                    Network::ResponseStatePtr<Network::GetAdvancedRelationsResponse> state,
                                    SortType sortType, int offset,
                                    std::function<void(bool)> onCompleted) -> engine::Routine {
    co_await self->_relationsController->GetAdvancedRelations(state, sortType, offset);
    // Has to be the first step after the wait: self may no longer exist, so not even its
    // generation may be read before this. Neither here nor for a stale page does onCompleted run.
    if (life.expired()) co_return;
    if (generation != self->_loadGeneration) {
      // The list was emptied for another sort (or account) meanwhile: this page belongs to none.
      Logg::Log("[RelationsService] A relations page of an earlier load came late and is dropped");
      co_return;
    }
    if (state->isFailed()) {
      Logg::LogError("[RelationsService] GetAdvancedRelationsResponse failed: " + state->error());
      if (onCompleted) onCompleted(false);
      co_return;
    }
    auto answer = state->result();
    if (!answer) {
      Logg::LogError("[RelationsService] GetAdvancedRelationsResponse is null");
    } else if (offset == 0 || !answer->courtshipsProgress.empty()) {
      // Read when the answer arrives, so rows follow the configuration in force now and not the
      // one at the time of the request. Without a record both are off.
      const bool settings = self->_config && self->_config->isPairSettingEnabled;
      const bool extended = self->_config && self->_config->isExtendedRewardsEnabled;
      std::vector<Relations::UserRelationsModel::Item> items;
      items.reserve(answer->courtshipsProgress.size());
      // Starts with the partners already in the list and grows with each accepted entry, so it
      // catches repeats from earlier pages as well as within this one. With 7 and 9 listed, a page
      // of 9, 12, 12 adds only 12.
      std::unordered_set<uint64_t> listed;
      for (const auto& row : self->_relationsModel.relations())
        if (auto profile = row->GetProfile()) listed.insert(profile->userId);
      for (const auto& entry : answer->courtshipsProgress) {
        // Another page may carry a partner already listed (the order moved meanwhile): once each.
        if (!entry.profile || !listed.insert(entry.profile->userId).second) continue;
        if (auto item = Relations::UserRelationProgressViewModel::FromEntry(entry, settings, extended)) items.push_back(item);
      }
      // An empty first page also comes through here, so the sort's reset tells the screen that the
      // load ended with nothing. An empty later page skips this and leaves the list undisturbed.
      self->_relationsModel.AppendSilently(std::move(items));
      self->_relationsModel.SortUserRelationsByType(sortType);
    }
    if (answer) {
      // Set before onCompleted, since the paging callbacks compare the list's size with this total
      // to decide whether the end is reached.
      self->_relationsModel.totalRelationsAmount.SetValue(std::max(0, answer->totalAmount));
      if (!answer->rewardsReceived.empty() && self->_config && self->_config->isRewardAvailable) {
        self->receivedRewardsOffered += answer->rewardsReceived.size();
        self->TryShowCollectedReward(answer->rewardsReceived);
      }
    }
    // A missing answer also ends here as a success: it adds no rows, and paging then takes it for
    // the last page.
    if (onCompleted) onCompleted(true);
  }(this, life, generation, state, sortType, offset, std::move(onCompleted)));
}

void RelationsService::LoadFirstPage(SortType sortType, std::function<void(bool)> onCompleted) {
  TryResetModel();
  _sortType = sortType;
  // Raised before the request because a missing backend answers at once; raised afterwards it
  // would stay up and block LoadNextPage.
  _pageInFlight = true;
  // Read after TryResetModel, which has just raised it; an earlier copy would never match and the
  // callback would leave the page in flight.
  const uint64_t generation = _loadGeneration;
  GetAdvancedRelations(sortType, 0, [this, generation, onCompleted = std::move(onCompleted)](bool ok) {
    // The sort's reset event runs before this callback, and a listener may have started another
    // load by then. The flags would belong to that load, so they are left alone.
    if (generation == _loadGeneration) {
      _pageInFlight = false;
      _firstPageSize = _relationsModel.size();
      // A failed first page does not mark the end. The list is empty then, so LoadNextPage does
      // nothing and a new try has to go through LoadFirstPage.
      if (ok && (_firstPageSize == 0 ||
                 static_cast<int>(_relationsModel.size()) >= _relationsModel.totalRelationsAmount.value())) {
        _lastPageReached = true;
      }
    }
    if (onCompleted) onCompleted(ok);
  });
}

// Returns whether a request was started, not whether it succeeded. With a total of 45 and a first
// page of 20, the offsets are 20 and 40; the last page adds 5, which is less than 20 and ends the
// paging.
bool RelationsService::LoadNextPage() {
  if (_pageInFlight || _lastPageReached || _relationsModel.size() == 0) return false;
  if (static_cast<int>(_relationsModel.size()) >= _relationsModel.totalRelationsAmount.value()) {
    _lastPageReached = true;
    return false;
  }
  _pageInFlight = true;
  const uint64_t generation = _loadGeneration;
  const size_t before = _relationsModel.size();
  GetAdvancedRelations(_sortType, static_cast<int>(before), [this, generation, before](bool ok) {
    if (generation != _loadGeneration) return;
    _pageInFlight = false;
    if (!ok) return;  // the next bottom asks again
    // The smaller value is subtracted because sizes are unsigned: had the list shrunk from 40 to
    // 30, this gives 0 instead of wrapping round to a huge number.
    const size_t added = _relationsModel.size() - std::min(before, _relationsModel.size());
    if (added == 0 || added < _firstPageSize ||
        static_cast<int>(_relationsModel.size()) >= _relationsModel.totalRelationsAmount.value()) {
      _lastPageReached = true;
    }
  });
  return true;
}

// ---- Rewards, viewed marks, invitations, settings

void RelationsService::GetRelationReward(const std::shared_ptr<Relations::IRelationViewModel>& item) {
  auto partner = item ? item->GetProfile() : nullptr;
  if (!partner) return;
  const uint64_t partnerId = partner->userId;
  if (std::find(_collecting.begin(), _collecting.end(), partnerId) != _collecting.end()) return;
  // Entered before the request, and taken out by done on success and on refusal alike, so the
  // partner can be collected again afterwards.
  _collecting.push_back(partnerId);
  // The row changes before the server has answered, and the returned marks are kept so that a
  // refusal can undo exactly these rewards and no others.
  std::vector<int32_t> marked = item->CollectReward();
  // Reported before the sort, while the row still stands at the index the screen knows; the sort
  // then moves it among the rows without a reward.
  _relationsModel.ReportChanged(item.get());
  _relationsModel.SortUserRelationsByType(_sortType);
  // Held weakly so that a pending request does not keep a row alive after the list was emptied. If
  // the row is gone there is nothing to give back.
  std::weak_ptr<Relations::IRelationViewModel> weakItem = item;
  std::weak_ptr<char> life = _life;
  auto done = [this, life, partnerId] {
    if (life.expired()) return;
    _collecting.erase(std::remove(_collecting.begin(), _collecting.end(), partnerId), _collecting.end());
  };
  // Without a backend the failure callback runs inside this call, so the reward is marked and
  // given back before the method returns.
  CollectRewardByUserId(partnerId, done, [this, life, weakItem, marked, done] {
    done();
    auto still = weakItem.lock();
    if (life.expired() || !still || marked.empty()) return;
    // Refused: the rewards are the player's to collect again.
    still->RevertCollected(marked);
    _relationsModel.ReportChanged(still.get());
    _relationsModel.SortUserRelationsByType(_sortType);
  });
}

void RelationsService::CollectRewardByUserId(uint64_t userId, std::function<void()> onSuccess, std::function<void()> onFailed) {
  Network::BackendConnection* backend = Backend();
  if (!backend) {
    if (onFailed) onFailed();
    return;
  }
  auto state = std::make_shared<Network::ResponseState<Network::GetRelationRewardResponse>>();
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](RelationsController* controller, std::weak_ptr<char> life,
                                    Network::ResponseStatePtr<Network::GetRelationRewardResponse> state, uint64_t userId,
                                    std::function<void()> onSuccess, std::function<void()> onFailed) -> engine::Routine {
    co_await controller->GetReward(state, userId);
    // The callbacks usually reach into the service or a screen of it, so after a logout or the
    // service's end neither of them is called.
    if (life.expired()) co_return;
    if (state->isFailed()) {
      Logg::LogError("[RelationsService] Unable to get relation reward for user: " + std::to_string(userId) +
                     ", error: " + state->error());
      if (onFailed) onFailed();
      co_return;
    }
    if (onSuccess) onSuccess();
  }(_relationsController, life, state, userId, std::move(onSuccess), std::move(onFailed)));
}

void RelationsService::MarkRelationsAsViewed(const std::vector<std::shared_ptr<Relations::IRelationViewModel>>& items) {
  for (const auto& item : items) {
    if (!item || !item->IsNew()) continue;
    // A row without a profile is still marked as viewed, but it has no id to report, so it goes no
    // further than this.
    item->SetAsViewed();
    _relationsModel.ReportChanged(item.get());
    auto profile = item->GetProfile();
    if (!profile) continue;
    if (std::find(_newRelationsShown.begin(), _newRelationsShown.end(), profile->userId) == _newRelationsShown.end()) {
      _newRelationsShown.push_back(profile->userId);
    }
  }
}

void RelationsService::SendRelationsShown() {
  Network::BackendConnection* backend = Backend();
  if (_newRelationsShown.empty() || !backend) return;
  std::vector<uint64_t> ids;
  // The list is emptied before sending, so rows seen while the report is on its way gather for the
  // next one. A failed report is logged and its ids are not put back.
  ids.swap(_newRelationsShown);
  CoroutinesHost::StartCoroutine([](RelationsController* controller, std::vector<uint64_t> ids) -> engine::Routine {
    auto state = std::make_shared<ProgressState>();
    co_await controller->SendViewedRelations(state, ids);
    if (state->isFailed()) Logg::LogWarning("[RelationsService] The viewed relations report failed: " + state->error());
  }(_relationsController, std::move(ids)));
}

void RelationsService::SendInvite(uint64_t userId) {
  if (!Backend()) return;
  CoroutinesHost::StartCoroutine([](RelationsController* controller, uint64_t userId) -> engine::Routine {
    auto state = std::make_shared<ProgressState>();
    co_await controller->SendInvite(state, userId);
    if (state->isFailed()) Logg::LogWarning("[RelationsService] The invitation report failed: " + state->error());
  }(_relationsController, userId));
}

void RelationsService::GetUserRelationSettings(uint64_t userId, std::function<void(const std::vector<RelationSetting>&)> onSuccess,
                                               std::function<void()> onFail) {
  if (!Backend()) {
    if (onFail) onFail();
    return;
  }
  auto state = std::make_shared<Network::ResponseState<Network::RelationsSettingsResponse>>();
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](RelationsController* controller, std::weak_ptr<char> life,
                                    Network::ResponseStatePtr<Network::RelationsSettingsResponse> state, uint64_t userId,
                                    std::function<void(const std::vector<RelationSetting>&)> onSuccess,
                                    std::function<void()> onFail) -> engine::Routine {
    co_await controller->GetRelationSettings(state, userId);
    if (life.expired()) co_return;
    if (state->isFailed()) {
      Logg::LogError("[RelationsService] Unable to get relation settings for user: " + std::to_string(userId) +
                     ", error: " + state->error());
      if (onFail) onFail();
      co_return;
    }
    // A successful state without an answer hands over an empty list, so the caller gets one of its
    // two callbacks and needs no null check.
    if (onSuccess) onSuccess(state->result() ? state->result()->settings : std::vector<RelationSetting>{});
  }(_relationsController, life, state, userId, std::move(onSuccess), std::move(onFail)));
}

void RelationsService::SetRelationSetting(uint64_t userId, int settingId, Network::RelationSettingType settingType,
                                          std::function<void(int, Network::RelationSettingType)> onCompleted,
                                          std::function<void()> onFailed) {
  if (!Backend()) {
    if (onFailed) onFailed();
    return;
  }
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](RelationsController* controller, std::weak_ptr<char> life, uint64_t userId, int settingId,
                                    Network::RelationSettingType settingType,
                                    std::function<void(int, Network::RelationSettingType)> onCompleted,
                                    std::function<void()> onFailed) -> engine::Routine {
    auto state = std::make_shared<ProgressState>();
    co_await controller->SetRelationSetting(state, userId, settingType, settingId);
    if (life.expired()) co_return;
    if (state->isFailed()) {
      Logg::LogError("[RelationsService] Unable to set relation setting for user: " + std::to_string(userId) +
                     ", error: " + state->error());
      if (onFailed) onFailed();
      co_return;
    }
    // Hands back the values that were sent, not values read from the answer, so the caller can
    // apply them without remembering its request.
    if (onCompleted) onCompleted(settingId, settingType);
  }(_relationsController, life, userId, settingId, settingType, std::move(onCompleted), std::move(onFailed)));
}

std::string RelationsService::InviteMessageText() {
  return LocalizationData::instance().GetString("ostrel_relation_private_invite_msg", "Hi! Let's play today?");
}

void RelationsService::JoinToUser(uint64_t userId, const std::string& from, std::function<void()> onQueued,
                                  std::function<void()> onFailed, std::any mentionedUser) {
  if (_joining || !_relationsController) return;
  // One flag serves all partners: while a join to one is pending, a join to another is dropped
  // too, without a callback.
  _joining = true;
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<Network::ResponseState<Network::JoinFriendResponse>>();
  CoroutinesHost::StartCoroutine([](RelationsService* self, std::weak_ptr<char> life, Network::ResponseStatePtr<Network::JoinFriendResponse> state,
                                    uint64_t userId, std::string from, std::function<void()> onQueued,
                                    std::function<void()> onFailed, std::any mentionedUser) -> engine::Routine {
    co_await self->_relationsController->JoinToUsersRoom(state, userId, from, std::move(onQueued));
    if (life.expired()) co_return;
    // Lowered before the outcome is looked at, so onFailed may start another join straight away.
    self->_joining = false;
    if (state->isFailed()) {
      Logg::LogError("[RelationsService] Unable to join friend " + std::to_string(userId) + ": " + state->error());
      if (onFailed) onFailed();
      co_return;
    }
    Room::RoomShowParameter parameter;
    parameter.roomPlayType = RoomPlayTypeEnum::bottleRoom;
    if (mentionedUser.has_value()) parameter.senderProfile = std::move(mentionedUser);
    if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenRoomScreen(std::any(parameter), from, "");
  }(this, life, state, userId, from, std::move(onQueued), std::move(onFailed), std::move(mentionedUser)));
}

void RelationsService::HandleButton(const std::shared_ptr<Relations::IRelationViewModel>& model, Relations::ButtonType buttonType) {
  _buttonsHandler->OnElementPressed(model, buttonType);
}

}  // namespace Vorl
