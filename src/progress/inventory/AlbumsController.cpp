/*
 * Keeps the sticker album's period and the player's sticker records in step with the server.
 * Initialize takes the remaining time from the configuration, hooks up the push handlers and
 * starts the countdown; when that runs out, an event leads to UpdateAlbumsData, whose loads can
 * bring a new period and run Initialize again. Pushed stickers go into the records held by the
 * player's stats, from which UpdateCollectedCollections derives the number of complete sets. An
 * exchange changes those same records before the server answers and restores them on a refusal.
 * SetupDependencies has to come first, as loading, counting and exchanging need the connection and
 * the stats.
 */
#include "progress/inventory/AlbumsController.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/RevertAction.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/AlbumsRecords.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;
using Network::BackendEventDispatch;
using Network::Events::AlbumCollectionCompleted;
using Network::Events::AlbumStickerReceived;

namespace {

// A reload that brought no new period asks again after this long, doubling up to the cap.
constexpr double kFirstRetrySeconds = 60;
constexpr double kLastRetrySeconds = 3600;

std::shared_ptr<Albums::AlbumsConfig> TheAlbums() {
  return GameConfig::hasInstance() ? GameConfig::instance()->albums : nullptr;
}

}  // namespace

AlbumsController::AlbumsController() = default;

// The events and the push dispatch hold handlers bound to this object, so they must be removed
// before it goes.
AlbumsController::~AlbumsController() { Clear(); }

// The temporary share is dropped on return: the pointer lives only as long as the game
// configuration keeps the record, so don't hold it across a wait.
Albums::AlbumsConfig* AlbumsController::albums() const { return TheAlbums().get(); }

bool AlbumsController::isEnabled() const { return albums() != nullptr && _albumsRemainingTime > 0; }

std::optional<bool> AlbumsController::isTimerEnabled() const {
  const Albums::AlbumsConfig* config = albums();
  if (!config) return std::nullopt;
  return config->timerEnabled;
}

int AlbumsController::collectedCollectionsCount() const { return _playerStats ? _playerStats->albums().collectedCollections : 0; }

void AlbumsController::StopRoutines() {
  CoroutinesHost::StopCoroutine(_countdown);
  CoroutinesHost::StopCoroutine(_configLoad);
  CoroutinesHost::StopCoroutine(_progressLoad);
  CoroutinesHost::StopCoroutine(_retry);
}

void AlbumsController::Clear() {
  StopRoutines();
  // The record is followed weakly because the options load may replace it; if it is already gone,
  // its event went with it and there is nothing to remove.
  if (auto followed = _followed.lock()) followed->albumsConfigUpdated.Remove({this, &AlbumsController::Initialize});
  _followed.reset();
  if (_playerStats && _albumsLoadedFollowed)
    _playerStats->albums().albumsLoaded.Remove({this, &AlbumsController::UpdateCollectedCollections});
  _albumsLoadedFollowed = false;
  onAlbumsRemainingTimeIsZero.Remove({this, &AlbumsController::UpdateAlbumsData});
  BackendEventDispatch::RemoveListener<AlbumStickerReceived>({this, &AlbumsController::OnStickerReceived});
  BackendEventDispatch::RemoveListener<AlbumCollectionCompleted>({this, &AlbumsController::OnCollectionCompleted});
  _newStickers.clear();
  _albumsRemainingTime = 0;
  _periodEnded = false;
  _retryDelay = 0;
}

void AlbumsController::Initialize() {
  ++initializeCount;
  const std::shared_ptr<Albums::AlbumsConfig> config = TheAlbums();
  // Both are read before the time is overwritten below. Once a countdown has run out isEnabled is
  // already false, so the flag is what still gets onDisabled raised.
  const bool periodEnded = _periodEnded;
  const bool wasEnabled = isEnabled();
  // The countdown, the retry and the follow of the configuration start afresh; a running load
  // (this may be its own answer) finishes.
  CoroutinesHost::StopCoroutine(_countdown);
  CoroutinesHost::StopCoroutine(_retry);
  if (auto followed = _followed.lock()) followed->albumsConfigUpdated.Remove({this, &AlbumsController::Initialize});
  _followed = config;
  // Removed before being added again, as Initialize runs many times: a handler left in twice would
  // count each pushed sticker twice. The early returns below also rely on the end-of-period
  // handler being off.
  BackendEventDispatch::RemoveListener<AlbumStickerReceived>({this, &AlbumsController::OnStickerReceived});
  BackendEventDispatch::RemoveListener<AlbumCollectionCompleted>({this, &AlbumsController::OnCollectionCompleted});
  onAlbumsRemainingTimeIsZero.Remove({this, &AlbumsController::UpdateAlbumsData});
  if (!config) {
    _albumsRemainingTime = 0;
    if (wasEnabled || periodEnded) onDisabled.Invoke();
    return;
  }
  config->albumsConfigUpdated.Add({this, &AlbumsController::Initialize});
  // Pushes are counted only against a configuration.
  BackendEventDispatch::AddEventsListener<AlbumStickerReceived>({this, &AlbumsController::OnStickerReceived});
  BackendEventDispatch::AddEventsListener<AlbumCollectionCompleted>({this, &AlbumsController::OnCollectionCompleted});

  _albumsRemainingTime = static_cast<float>(config->remainingTimeStamp);
  Logg::Log("Remaining time: " + std::to_string(config->remainingTimeStamp) + " s");
  if (!isEnabled()) {
    // No period: nothing counts down and nothing reloads by itself, unless a period just ended
    // and its reload found none yet; then it asks again later, ever more slowly.
    if (periodEnded) {
      // The waits run 60, 120, 240, 480, 960, 1920 and then 3600 s, since 3840 is over the cap. A
      // delay of 0 marks the first retry; a period with time left, or Clear, sets it back to 0.
      _retryDelay = _retryDelay <= 0 ? kFirstRetrySeconds : std::min(_retryDelay * 2, kLastRetrySeconds);
      _retry = CoroutinesHost::StartCoroutine(RetryReload(_retryDelay));
    }
    if (wasEnabled || periodEnded) onDisabled.Invoke();
    // The flag stays up, so the next reload without a period schedules a retry and raises
    // onDisabled again.
    _periodEnded = periodEnded;
    return;
  }
  _periodEnded = false;
  _retryDelay = 0;
  _countdown = CoroutinesHost::StartCoroutine(Countdown());
  // Unlike the handlers above, this one is added once and stays through later runs, until Clear.
  // Without stats it is left for a later Initialize to add.
  if (_playerStats && !_albumsLoadedFollowed) {
    _playerStats->albums().albumsLoaded.Add({this, &AlbumsController::UpdateCollectedCollections});
    _albumsLoadedFollowed = true;
  }
  onAlbumsRemainingTimeIsZero.Add({this, &AlbumsController::UpdateAlbumsData});
  // Raised last, so listeners find the time set and the handlers in place.
  onInitialized.Invoke();
}

// The end is announced on the tick after zero: from 3 s the time goes 2, 1, 0, and the fourth tick
// gives -1, which is put back to 0 before the event. isEnabled turns false one tick earlier, at 0.
engine::Routine AlbumsController::Countdown() {
  while (true) {
    co_await engine::WaitSeconds{1};
    _albumsRemainingTime -= 1;
    if (_albumsRemainingTime < 0) {
      _albumsRemainingTime = 0;
      _periodEnded = true;
      onAlbumsRemainingTimeIsZero.Invoke();
      co_return;
    }
  }
}

engine::Routine AlbumsController::RetryReload(double seconds) {
  co_await engine::WaitSeconds{seconds};
  // Calls the reload directly: the event's own handler is off while there is no period, and other
  // listeners are not told of the same end twice.
  UpdateAlbumsData();
}

void AlbumsController::UpdateAlbumsData() {
  // One load at a time: a reload while the last one runs replaces it.
  CoroutinesHost::StopCoroutine(_configLoad);
  CoroutinesHost::StopCoroutine(_progressLoad);
  _configLoad = CoroutinesHost::StartCoroutine(LoadConfig(std::make_shared<ProgressState>()));
  if (_playerStats) _progressLoad = CoroutinesHost::StartCoroutine(_playerStats->albums().Load(std::make_shared<ProgressState>()));
}

engine::Routine AlbumsController::LoadConfig(ProgressStatePtr state) {
  if (!_backendConnection) {
    state->Complete();
    co_return;
  }
  auto request = state->SeparateSubProgressWithResult<std::shared_ptr<Network::AlbumsGetConfigResponse>>(0.9f);
  co_await _backendConnection->SendServerRequestAsync<Network::AlbumsGetConfigRequest, Network::AlbumsGetConfigResponse>(
      request, Network::AlbumsGetConfigRequest());
  if (request->isSuccess()) {
    const auto& answer = request->result();
    // Looked up after the wait, as the options load may have replaced the record meanwhile. The
    // shared pointer keeps it alive while Populate runs.
    const std::shared_ptr<Albums::AlbumsConfig> config = TheAlbums();
    if (answer && answer->albumsConfig && config) {
      config->Populate(*answer->albumsConfig);  // runs Initialize with the new period
    } else if (config) {
      Initialize();  // an answer without an album: no new period
    }
  } else {
    Logg::LogError("Failed to load albums config : " + request->error());
    // Still no period: the retry asks again later.
    if (TheAlbums()) Initialize();
  }
  request->Complete();
  state->Complete();
}

// Adds each pushed sticker to the player's records, making the set's record and the sticker's
// entry on first receipt. A push of 7, 7, 9 with none held leaves counts 2 and 1, lists 7 and 9
// once each as new, and raises onStickerReceived three times. The count of complete sets is not
// touched here; it follows with OnCollectionCompleted or the next load.
void AlbumsController::OnStickerReceived(const AlbumStickerReceived& data) {
  const Albums::AlbumsConfig* config = albums();
  if (data.stickerIds.empty() || !config || !_playerStats) return;
  auto& collected = _playerStats->albums().collections;
  size_t unknown = 0;
  int32_t firstUnknown = 0;
  for (const int32_t id : data.stickerIds) {
    const Albums::Collection* collection = nullptr;
    for (const Albums::Collection& c : config->collections) {
      if (std::any_of(c.stickers.begin(), c.stickers.end(), [&](const Albums::Sticker& s) { return s.id == id; })) {
        collection = &c;
        break;
      }
    }
    if (!collection) {
      // An id of another album version: the rest of the push still counts, and a push of many
      // such ids logs once.
      if (unknown++ == 0) firstUnknown = id;
      continue;
    }
    // Searched afresh for each id, since adding a record can move the others and leave older
    // iterators invalid.
    auto record = std::find_if(collected.begin(), collected.end(),
                               [&](const Albums::CollectionStickerCollected& c) { return c.collectionId == collection->collectionId; });
    if (record == collected.end()) {
      collected.push_back({collection->collectionId, {}});
      record = std::prev(collected.end());
    }
    auto entry = std::find_if(record->stickers.begin(), record->stickers.end(),
                              [&](const Albums::CollectedStickers& s) { return s.stickerId == id; });
    if (entry == record->stickers.end()) {
      record->stickers.push_back({id, 0});
      entry = std::prev(record->stickers.end());
    }
    ++entry->count;
    if (std::find(_newStickers.begin(), _newStickers.end(), id) == _newStickers.end()) _newStickers.push_back(id);
    onStickerReceived.Invoke(id);
  }
  // Unknown ids 5, 6 and 8 give one line that names 5 "(and 2 more)".
  if (unknown > 0)
    Logg::LogError("Can't increment sticker count - can not find collection with sticker id " + std::to_string(firstUnknown) +
                   (unknown > 1 ? " (and " + std::to_string(unknown - 1) + " more)" : std::string()));
}

void AlbumsController::OnCollectionCompleted(const AlbumCollectionCompleted& data) {
  // Listeners hear of the set before the recount, so collectedCollectionsCount may still give the
  // old total to them.
  onCollectionCompleted.Invoke(data.userId, data.collectionId);
  UpdateCollectedCollections();
}

// A set counts as often as its scarcest sticker allows. With three actions, counts 2, 1, 3 add 1
// and counts 2, 2, 2 add 2, a total of 3; a record with two entries adds nothing. The event is
// raised only on a change, so extra calls are harmless.
void AlbumsController::UpdateCollectedCollections() {
  if (!_playerStats) return;
  AlbumsStats& stats = _playerStats->albums();
  int32_t total = 0;
  for (const Albums::CollectionStickerCollected& record : stats.collections) {
    // One sticker per action column: a record with fewer entries is not complete.
    if (record.stickers.size() < stats.actions.size() || record.stickers.empty()) continue;
    int32_t least = record.stickers.front().count;
    for (const Albums::CollectedStickers& s : record.stickers) least = std::min(least, s.count);
    // A count below zero must not take away from the other sets' total.
    total += std::max(least, 0);
  }
  if (total != stats.collectedCollections) {
    stats.collectedCollections = total;
    onCollectedCollectionsUpdated.Invoke();
  }
}

// The set is taken by value because the routine outlives the call and the configuration may change
// during the request. It must be complete: one of each sticker is taken without a check.
engine::Routine AlbumsController::ExchangeStickersCollection(ProgressStatePtr state, Albums::Collection collection) {
  if (!_playerStats) {
    state->OnFailed("Player has no collection with id " + std::to_string(collection.collectionId));
    co_return;
  }
  auto& collected = _playerStats->albums().collections;
  auto record = std::find_if(collected.begin(), collected.end(),
                             [&](const Albums::CollectionStickerCollected& c) { return c.collectionId == collection.collectionId; });
  if (record == collected.end()) {
    state->SetError("Player has no collection with id " + std::to_string(collection.collectionId));
    state->Complete();
    co_return;
  }
  const int32_t collectionId = collection.collectionId;
  std::vector<Utils::RevertAction> undo;
  for (const Albums::Products& product : collection.prizes.products) undo.push_back(_playerStats->AddProduct(product.productId, product.count));
  std::vector<GoodAddition> goods;
  for (const Albums::Good& prize : collection.prizes.goods) {
    ExpiredGood good;
    good.type = prize.artifactType();
    good.id = prize.itemId;
    // A negative level becomes 0; cast as it is, -1 would turn into 4294967295.
    good.level = static_cast<uint32_t>(std::max(prize.level, 0));
    // Only goods that were really added are noted, so a refusal takes back no others.
    if (auto added = _playerStats->inventory().AddExpiredGood(good)) goods.push_back(std::move(*added));
  }
  // What the player held before the press: a refusal puts exactly this back, even when a reload
  // of the stickers replaced the record while the request ran.
  const std::vector<Albums::CollectedStickers> before = record->stickers;
  // Counts 2, 1, 1 become 1, 0, 0, and the recount lowers the total by one before the request
  // starts.
  for (Albums::CollectedStickers& sticker : record->stickers) --sticker.count;
  UpdateCollectedCollections();

  auto request = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ExchangeAlbumStickersResponse>>>();
  Network::ExchangeAlbumStickersRequest parameters;
  parameters.collectionId = collectionId;
  if (_backendConnection)
    co_await request->SafeContinue(
        _backendConnection->SendServerRequestAsync<Network::ExchangeAlbumStickersRequest, Network::ExchangeAlbumStickersResponse>(
            request, parameters));
  else
    request->OnFailed("no backend");
  const auto& answer = request->result();
  // A request that got through can still carry a refusal, so the answer's own flags count too.
  const bool accepted = request->isSuccess() && answer && answer->success && !answer->error;
  if (!accepted) {
    // Taken back exactly: the products' and stickers' own undos, and each good as it went in.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) it->ApplyRevert();
    // Both lists run backwards, so additions that touched the same item come off in reverse order.
    for (auto it = goods.rbegin(); it != goods.rend(); ++it) _playerStats->inventory().TakeBack(*it);
    // Found again by id: a push or reload during the wait may have moved the records and left the
    // earlier iterator invalid.
    auto again = std::find_if(collected.begin(), collected.end(),
                              [&](const Albums::CollectionStickerCollected& c) { return c.collectionId == collectionId; });
    if (again != collected.end()) again->stickers = before;
    UpdateCollectedCollections();
    state->OnFailed(request->isSuccess() ? std::string("The exchange was refused") : request->error());
    co_return;
  }
  // The prizes and stickers already stand as applied; only sets sent along with the answer still
  // have to reach the configuration.
  if (!answer->newCollections.empty())
    if (Albums::AlbumsConfig* config = albums()) config->UpdateCollections(answer->newCollections);
  state->Complete();
}

}  // namespace Vorl
