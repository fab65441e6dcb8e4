/*
 * Tells whether the own player may use the host tools, sends the two host requests and relays two
 * server pushes to subscribers. Initialize adds the push listeners and Clear takes them off; Clear
 * also renews a life token, so a label request still waiting from before it reports nothing. The
 * requests run as routines of a small net controller that holds only the backend pointer.
 * SetupDependencies has to come first, since a request without a backend ends unsent.
 */
#include "room/game/EntertainersController.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/StoryEventContestRecords.h"
#include "room/game/RoomState.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::RemoveChatMessage;
using Network::Events::RoomUpdateLabel;

namespace {
// The requires test is settled at compile time for each config type: a type without the field
// takes the false branch and the field access is never compiled. This works only in a template; in
// a plain function the missing member would be an error.
template <class T>
bool EntertainerFlag(const T& config) {
  if constexpr (requires { config.isEntertainer; }) return config.isEntertainer;
  else return false;
}

// 0 stands for no current player, so callers must rule it out before they compare ids.
uint64_t EntertainersControllerOwnUserId() {
  PlayerStats* stats = PlayerStats::Current();
  return stats ? stats->profile().userId : 0;
}
}  // namespace

engine::Routine EntertainersNetController::SendRoomLabelToServer(Merovint::Utils::ProgressStatePtr state, std::string text) {
  if (!_backendConnection) co_return;
  Network::EntertainerSetRoomLabelRequest request;
  request.text = std::move(text);
  // The child state holds the typed answer, so the check after the await can tell a failed request
  // from an answer whose success is false.
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::EntertainerSetRoomLabelResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::EntertainerSetRoomLabelRequest, Network::EntertainerSetRoomLabelResponse>(
      child, request);
  // An answer that does not take the label is a refusal too.
  if (!state->isFailed() && (child->isFailed() || !child->result() || !child->result()->success))
    state->SetError(child->isFailed() ? child->error() : "The room label was refused");
}

engine::Routine EntertainersNetController::DeleteRoomMessage(Merovint::Utils::ProgressStatePtr state, std::string msg,
                                                             uint64_t userId) {
  if (!_backendConnection) co_return;
  auto request = Network::RemoveRoomChatMessageRequest::Create(std::move(msg), userId);
  // Create may give nothing; then no request goes out and the state stays as it was.
  if (!request) co_return;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RemoveRoomChatMessageResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RemoveRoomChatMessageRequest, Network::RemoveRoomChatMessageResponse>(
      child, *request);
}

EntertainersController::~EntertainersController() { Clear(); }

void EntertainersController::SetupDependencies(BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  _netController = EntertainersNetController(backendConnection);
}

void EntertainersController::Initialize() {
  // A repeated call takes the old listeners off before adding them again, so a push is not handled
  // twice.
  Clear();
  ++initializeCount;
  initialized = true;
  BackendConnection::AddEventsListener<RoomUpdateLabel>({this, &EntertainersController::OnRoomUpdateLabel});
  BackendConnection::AddEventsListener<RemoveChatMessage>({this, &EntertainersController::OnRemoveChatMessage});
}

void EntertainersController::Clear() {
  initialized = false;
  // Replacing the token frees the old one, so the weak pointers held by earlier label requests
  // expire.
  _life = std::make_shared<char>();
  BackendConnection::RemoveListener<RoomUpdateLabel>({this, &EntertainersController::OnRoomUpdateLabel});
  BackendConnection::RemoveListener<RemoveChatMessage>({this, &EntertainersController::OnRemoveChatMessage});
}

bool EntertainersController::IsMeRoomOwner() const {
  if (!GameConfig::ModuleEnabled<Config::EntertainersConfig>() || !GameConfig::ModuleConfig<Config::EntertainersConfig>())
    return false;
  if (!RoomState::hasInstance()) return false;
  const std::optional<uint64_t> owner = RoomState::readOnly()->ownerId();
  const uint64_t own = EntertainersControllerOwnUserId();
  // With no player the own id is 0, which would match an owner id of 0 if it were not ruled out. A
  // room with no known owner gives false as well.
  return owner && own != 0 && *owner == own;
}

bool EntertainersController::IsMeEntertainer() const {
  if (!GameConfig::ModuleEnabled<Config::EntertainersConfig>()) return false;
  auto config = GameConfig::ModuleConfig<Config::EntertainersConfig>();
  return config && EntertainersControllerOwnUserId() != 0 && EntertainerFlag(*config);
}

void EntertainersController::SendRoomLabel(const std::string& text, std::function<void(const std::string&)> onRefused) {
  // The values are passed as parameters, not captured: a coroutine copies its parameters into its
  // own frame, while captures would die with the temporary lambda at the end of this statement.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](EntertainersNetController net, std::weak_ptr<char> alive, std::string text,
                                                     std::function<void(const std::string&)> onRefused) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    co_await net.SendRoomLabelToServer(state, std::move(text));
    if (alive.expired() || !state->isFailed()) co_return;
    Logg::LogError("[EntertainersController] The room label was not taken: " + state->error());
    if (onRefused) onRefused(state->error());
  }(_netController, _life, text, std::move(onRefused)));
}

void EntertainersController::DeleteRoomChatMessage(const std::string& msg, uint64_t userId) {
  // The state is made here and not kept, so the caller learns nothing of the outcome.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      _netController.DeleteRoomMessage(std::make_shared<Merovint::Utils::ProgressState>(), msg, userId));
}

void EntertainersController::OnRoomUpdateLabel(const RoomUpdateLabel& event) {
  if (event.text.empty()) return;
  onRoomLabelUpdated.Invoke(event.text);
}

void EntertainersController::OnRemoveChatMessage(const RemoveChatMessage& event) {
  if (event.text.empty() || event.authorId == 0) return;
  onDeleteChatMessage.Invoke(event.authorId, event.text);
}

}  // namespace Vorl
