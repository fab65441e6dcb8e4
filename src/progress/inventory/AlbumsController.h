#pragma once
// The sticker album on the client: whether it is on, the countdown of its period and the reload
// when a period ends, the stickers the server hands out, the count of complete sets, and the
// exchange of a complete set for its prizes (taken at once, given back when the server refuses).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
namespace Events {
struct AlbumStickerReceived;
struct AlbumCollectionCompleted;
}  // namespace Events
}  // namespace Network
namespace Albums {
struct AlbumsConfig;
struct Collection;
}  // namespace Albums

class AlbumsController {
 public:
  AlbumsController();
  ~AlbumsController();
  AlbumsController(const AlbumsController&) = delete;
  AlbumsController& operator=(const AlbumsController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }

  // At every options load and whenever the album's configuration is refreshed.
  void Initialize();
  // The account's album ends: routines stop, pushes are no longer heard, new stickers forgotten.
  void Clear();

  // An album exists and its period has time left.
  bool isEnabled() const;
  float albumsRemainingTime() const { return _albumsRemainingTime; }
  int64_t remainingSeconds() const { return static_cast<int64_t>(_albumsRemainingTime); }
  // Whether the album buttons show the countdown; none without an album.
  std::optional<bool> isTimerEnabled() const;
  int collectedCollectionsCount() const;
  // Stickers received since the album screen last hid, each once, in arrival order.
  const std::vector<int32_t>& newStickers() const { return _newStickers; }
  void ClearNewStickersList() { _newStickers.clear(); }

  // The exchange of a complete set; the album screen runs it as a task.
  engine::Routine ExchangeStickersCollection(Merovint::Utils::ProgressStatePtr state, Albums::Collection collection);
  void UpdateCollectedCollections();
  // The period ended: the configuration and the player's stickers load again.
  void UpdateAlbumsData();
  void OnStickerReceived(const Network::Events::AlbumStickerReceived& data);
  void OnCollectionCompleted(const Network::Events::AlbumCollectionCompleted& data);

  Utils::Event<int32_t> onStickerReceived;
  Utils::Event<uint64_t, int32_t> onCollectionCompleted;
  Utils::Event<> onCollectedCollectionsUpdated;
  // The album ended and no new period came with its reload.
  Utils::Event<> onDisabled;
  Utils::Event<> onAlbumsRemainingTimeIsZero;
  Utils::Event<> onInitialized;

  // How often Initialize ran.
  size_t initializeCount = 0;

 private:
  engine::Routine Countdown();
  engine::Routine LoadConfig(Merovint::Utils::ProgressStatePtr state);
  engine::Routine RetryReload(double seconds);
  void StopRoutines();
  Albums::AlbumsConfig* albums() const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::vector<int32_t> _newStickers;
  float _albumsRemainingTime = 0;
  // Set from a period's end until a reload brings a new one.
  bool _periodEnded = false;
  // The pause before asking again when a reload brought no new period.
  double _retryDelay = 0;
  engine::RoutineHandle _countdown;
  engine::RoutineHandle _configLoad;
  engine::RoutineHandle _progressLoad;
  engine::RoutineHandle _retry;
  // The configuration record whose refreshes Initialize follows (the options load replaces it).
  std::weak_ptr<Albums::AlbumsConfig> _followed;
  bool _albumsLoadedFollowed = false;
};

}  // namespace Vorl
