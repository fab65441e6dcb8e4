/*
 * Fetches matched users, sends the request to join the room of a chosen one, and keeps the count
 * of attempts for doing so. The count comes from the room settings at Initialize, is replaced by
 * server pushes and is used up as joins are answered. Requests go through the given dating service
 * or, when there is none, through a small sender made here over the backend. Answers that arrive
 * after the service is gone are dropped by checking a weak life token.
 */
#include "room/game/RoomChangeWithPhotoService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/RoomMusicRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AlbumsOffersEventsRecords.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendConnection;
using Network::Events::ChangeWithPhotoUpdate;

namespace {

// The same two requests as the dating-app service sends.
class DirectDatingRequests : public IDatingAppService {
 public:
  explicit DirectDatingRequests(BackendConnection* backend) : _backend(backend) {}
  engine::Routine SendMatchedUsersRequest(Merovint::Utils::ProgressWithResultStatePtr<std::shared_ptr<Network::RoomUsersResponse>> state,
                                          int count) override {
    Network::RoomUsersRequest request;
    request.count = count;
    // The request gets a state of its own, so the caller's state changes only below, once the
    // answer has been judged.
    auto child = std::make_shared<Network::ResponseState<Network::RoomUsersResponse>>();
    co_await _backend->SendServerRequestAsync<Network::RoomUsersRequest, Network::RoomUsersResponse>(child, request);
    if (child->isSuccess() && child->result()) {
      // The result goes in before Complete, so whoever reacts to completion finds it there.
      state->SetResult(child->result());
      state->Complete();
    } else {
      // A request can end without an error text and still bring no result; the fallback text keeps
      // the error from being empty.
      state->SetError(child->error().empty() ? "no users" : child->error());
      Logg::LogError("[DatingAppService] SendMatchedUsersRequest failed!");
    }
  }
  void SendJoinRoomRequest(int roomId, uint64_t userId, const std::string& source, std::function<void(uint64_t)> onCompleted,
                           std::function<void(const std::string&)> onFailed) override {
    Network::ChooseRoomRequest request;
    request.roomId = roomId;
    request.chosenUserId = userId;
    request.source = source;
    _backend->SendServerRequestAsync<Network::ChooseRoomRequest, Network::ChooseRoomResponse>(
        request, [onCompleted, userId](const std::shared_ptr<Network::ChooseRoomResponse>&) { if (onCompleted) onCompleted(userId); },
        [onFailed](const std::string& error) {
          Logg::LogError("[DatingAppService] SendJoinRoomRequest failed with error: " + error);
          if (onFailed) onFailed(error);
        });
  }

 private:
  BackendConnection* _backend;
};

}  // namespace

// Overwrites the values and does not add to them: with 5 attempts left, a config with count 2
// leaves 2, not 7.
void RoomChangeWithPhotoModel::SetupData(const Config::RoomChangeWithPhotoConfig& config) {
  currentAttempts = config.count;
  timeTillNextAttempt = config.timeLeft;
}

RoomChangeWithPhotoService::RoomChangeWithPhotoService() : _model(std::make_unique<RoomChangeWithPhotoModel>()) {}

RoomChangeWithPhotoService::~RoomChangeWithPhotoService() { Clear(); }

void RoomChangeWithPhotoService::SetupDependencies(IDatingAppService* datingAppService, BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  _datingAppService = datingAppService;
  // The own sender is made only when no service is given but a backend is. With neither, the
  // pointer stays null and later requests do nothing.
  if (!datingAppService && backendConnection) {
    _ownRequests = std::make_unique<DirectDatingRequests>(backendConnection);
    _datingAppService = _ownRequests.get();
  }
}

namespace {
// The requires test lets this compile for a settings type that has no roomChange; such a type,
// like an unset roomChange, gives null, which callers read as switched off.
template <class T>
std::shared_ptr<Config::RoomChangeWithPhotoConfig> WithPhotoOf(const T& settings) {
  if constexpr (requires { settings.roomChange; }) {
    if (settings.roomChange) return settings.roomChange->withPhoto;
  }
  return nullptr;
}
}  // namespace

std::shared_ptr<Config::RoomChangeWithPhotoConfig> RoomChangeWithPhotoService::Config() const {
  auto settings = GameConfig::ModuleConfig<Config::RoomSettingsConfig>();
  return settings ? WithPhotoOf(*settings) : nullptr;
}

bool RoomChangeWithPhotoService::isEnabled() const {
  auto config = Config();
  return config && config->isEnabled;
}

bool RoomChangeWithPhotoService::isActive() const {
  if (!isEnabled()) return false;
  PlayerStats* stats = PlayerStats::Current();
  // A super VIP stays active with no attempts left, but the feature must be enabled for them too.
  return _model->attemptsAvailable() || (stats && stats->isSuperVip());
}

void RoomChangeWithPhotoService::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  auto config = Config();
  // A switched-off feature still counts as initialized, but it gets no attempts and hears no
  // pushes, so a later push cannot turn it on.
  if (!config || !config->isEnabled) return;
  _model->SetupData(*config);
  BackendConnection::AddEventsListener<ChangeWithPhotoUpdate>({this, &RoomChangeWithPhotoService::OnChangeWithPhotoUpdate});
  _listening = true;
}

void RoomChangeWithPhotoService::Clear() {
  initialized = false;
  _model->Clear();
  // The listener is added only when the feature is enabled, so the flag tells whether there is one
  // to remove. The destructor and Initialize both come through here, and a second call in a row
  // removes nothing.
  if (_listening)
    BackendConnection::RemoveListener<ChangeWithPhotoUpdate>({this, &RoomChangeWithPhotoService::OnChangeWithPhotoUpdate});
  _listening = false;
}

void RoomChangeWithPhotoService::OnChangeWithPhotoUpdate(const ChangeWithPhotoUpdate& event) {
  if (event.withPhoto) _model->SetupData(*event.withPhoto);
}

void RoomChangeWithPhotoService::GetMatchedUsers(int count,
                                                 std::function<void(const std::vector<Network::MatchedProfileData>*)> onProfilesReceived) {
  CoroutinesHost::StartCoroutine(MatchedUsers(count, std::move(onProfilesReceived)));
}

// The callback gets null on a failed request and the user list on success; an answer whose success
// is false calls nothing. The list belongs to the response held by this routine's state, so a
// callback that needs it later must copy it.
engine::Routine RoomChangeWithPhotoService::MatchedUsers(int count,
                                                         std::function<void(const std::vector<Network::MatchedProfileData>*)> onProfilesReceived) {
  if (!_datingAppService) co_return;
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RoomUsersResponse>>>();
  co_await _datingAppService->SendMatchedUsersRequest(state, count);
  // Checked straight after the wait, before anything else is done: the service may have been
  // destroyed meanwhile.
  if (life.expired() || !onProfilesReceived) co_return;
  if (state->isFailed()) {
    Logg::LogError("[RoomChangeWithPhotoService] SendMatchedUsersRequest failed with error: " + state->error());
    onProfilesReceived(nullptr);
    co_return;
  }
  if (state->progress() >= 1 && state->result() && state->result()->success) onProfilesReceived(&state->result()->users);
}

void RoomChangeWithPhotoService::SendJoinRoomRequest(int roomId, uint64_t userId, const std::string& source,
                                                     std::function<void(uint64_t)> onCompleted,
                                                     std::function<void(const std::string&)> onFailed) {
  if (!_datingAppService) return;
  std::weak_ptr<char> life = _life;
  // The attempt is used when the join is answered, not when it is sent, so a failed join costs
  // none. The life check must come before the model is touched, because this may be gone by then.
  // The attempt is taken before onCompleted runs, so the caller already sees the new count.
  _datingAppService->SendJoinRoomRequest(
      roomId, userId, source,
      [this, life, onCompleted](uint64_t id) {
        if (life.expired()) return;
        _model->UseAttempt();
        if (onCompleted) onCompleted(id);
      },
      std::move(onFailed));
}

}  // namespace Vorl
