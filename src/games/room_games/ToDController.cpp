#include "games/room_games/ToDController.h"

#include <algorithm>

#include "analytics/Logg.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "room/game/RoomState.h"
#include "social/profile/UserInfoTutorialController.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::ToDRoundChoiced;
using Network::Events::ToDRoundDoing;
using Network::Events::ToDRoundStarted;

ToDController::~ToDController() { Clear(); }

void ToDController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  BackendConnection::AddEventsListener<ToDRoundStarted>({this, &ToDController::OnRoundStarted});
  BackendConnection::AddEventsListener<ToDRoundChoiced>({this, &ToDController::OnRoundChoiced});
  BackendConnection::AddEventsListener<ToDRoundDoing>({this, &ToDController::OnRoundDoing});
  _listening = true;
}

void ToDController::Clear() {
  initialized = false;
  if (!_listening) return;
  BackendConnection::RemoveListener<ToDRoundStarted>({this, &ToDController::OnRoundStarted});
  BackendConnection::RemoveListener<ToDRoundChoiced>({this, &ToDController::OnRoundChoiced});
  BackendConnection::RemoveListener<ToDRoundDoing>({this, &ToDController::OnRoundDoing});
  _listening = false;
}

void ToDController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

namespace {
// The task's context as its kind reads it; none when the push carries none or it does not read.
std::shared_ptr<Config::ShortToDContext> ContextOf(const Network::Events::ToDContextBase& event) {
  if (event.todContext.text.empty() || event.todContext.text == "null") return nullptr;
  return Config::ParseChatContext(event.todContextType, event.todContext.text);
}
}  // namespace

void ToDController::OnRoundStarted(const ToDRoundStarted& event) {
  _usersCanVote.clear();
  for (const auto& user : event.usersCanVote)
    if (user) _usersCanVote.push_back(*user);
}

void ToDController::OnRoundChoiced(const ToDRoundChoiced& event) {
  _isMyTurn = _roomState && event.toUserId == _roomState->OwnUserId();
  // A choice that carries a context is a task given up: the chat says so.
  auto context = ContextOf(event);
  if (!context || !_roomState) return;
  _roomState->toDLoopContainer().ForEachToDChatEvents([&](IToDChatEvents& l) { l.OnToDFailMessage(context); });
}

void ToDController::OnRoundDoing(const ToDRoundDoing& event) {
  auto context = ContextOf(event);
  if (context && _roomState) {
    const uint64_t own = _roomState->OwnUserId();
    const bool canVoteOther = std::find(_usersCanVote.begin(), _usersCanVote.end(), own) != _usersCanVote.end();
    // The votes on a task come with the voting feature; until then a line has none.
    const std::shared_ptr<ToDVoting> voting;
    _roomState->toDLoopContainer().ForEachToDChatEvents([&](IToDChatEvents& l) { l.OnToDMessage(context, voting, canVoteOther); });
  } else if (!context) {
    Logg::LogWarning("[ToDController] A round's task came without a context it could read");
  }
  onRoundDoing.Invoke();
}

void ToDController::CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete) {
  tutorialCheckPlaces.push_back(place);
  if (_userInfoTutorialController) _userInfoTutorialController->CheckTutorial(place, std::move(onComplete));
}

}  // namespace Vorl
