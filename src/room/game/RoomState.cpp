/*
 * Builds the seat list from a room snapshot, keeps it current as players enter, leave, move or are
 * kicked, and tells each change to the listener sets. InitializeRoom is the way in: it fills
 * `players`, resets the round, announces the entry, opens the `isRoomReady` gate and then starts
 * either the bottle round loop or the channel connection. Seat pushes are dropped while that gate
 * is closed, and OnRoomExit closes it again. Other features see the same state through
 * RoomStateReadOnly, which holds the room state weakly and answers with defaults once it is gone.
 */
#include "room/game/RoomState.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/ChannelFactory.h"
#include "room/game/RoomEventsDelegateAdaptor.h"

namespace Vorl {

// The containers keep raw pointers into this object and to each other, so the member order in the
// class matters: the user events container is declared before the loop container that receives its
// pointer, and is therefore built first and destroyed last. The round state gets the address of
// `isTutorial`, so it follows later changes of that flag.
RoomState::RoomState()
    : _roomUserEventsContainer(std::make_unique<RoomUserEventsContainer>(this)),
      _roomLoopContainer(std::make_unique<RoomLoopContainer>(this, _roomUserEventsContainer.get(), &isTutorial)),
      _toDLoopContainer(std::make_unique<ToDLoopContainer>(this, _roomUserEventsContainer.get())),
      _spyLoopContainer(std::make_unique<SpyLoopContainer>(this)) {}

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// ToDLoopContainer and SpyLoopContainer types, which the header only forward declares.
RoomState::~RoomState() = default;

void RoomState::OnCreated() { ReadOnlySingletonComponent::OnCreated(); }

// The routine runs on the loop container, which dies with this object, so it has to stop first.
void RoomState::OnDestroying() { StopRoundLoop(); }

// Both pointers are borrowed and may be null: without player stats the own user id is 0, and
// without a channel factory TryConnectChannel gives up quietly. The table starts with 12 empty
// seats until a snapshot sets its real size.
void RoomState::SetupDependencies(PlayerStats* playerStats, Network::ChannelFactory* channelFactory) {
  _playerStats = playerStats;
  _channelFactory = channelFactory;
  players.assign(POSITIONS_COUNT, nullptr);
}

void RoomState::LogVerbose(const std::string& text) const {
  if (verboseLogging) Logg::Log(text);
}

uint64_t RoomState::OwnUserId() const { return _playerStats ? _playerStats->profile().userId : 0; }

std::shared_ptr<Profile> RoomState::SeatedProfile(uint64_t userId) const {
  for (const auto& player : players)
    if (player && player->profile && player->profile->userId == userId) return player->profile;
  return nullptr;
}

// The result is indexed like `players`: entry 4 is seat 4. An empty seat and a player without a
// profile both give null, so positions never shift.
std::vector<std::shared_ptr<Profile>> RoomState::SeatProfiles() const {
  std::vector<std::shared_ptr<Profile>> seats;
  seats.reserve(players.size());
  for (const auto& player : players) seats.push_back(player ? player->profile : nullptr);
  return seats;
}

std::shared_ptr<Profile> RoomState::OwnProfileObject() const {
  // The player state owns its profile object for as long as the app runs; seats only borrow it.
  if (!_playerStats) return nullptr;
  // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing:
  // dropping the last copy deletes nothing, and a weak_ptr made from it is expired at once.
  return std::shared_ptr<Profile>(std::shared_ptr<Profile>(), &_playerStats->profile());
}

RoomPlayTypeEnum RoomState::roomPlayType() const {
  if (!_roomStartState) return RoomPlayTypeEnum::bottleRoom;
  return static_cast<RoomPlayTypeEnum>(_roomStartState->roomPlayType);
}

bool RoomState::isRoundLoopRunning() const { return _roomLoopRoutine.IsRunning(); }

// Returns a reference either into `data` or to a static that is built once. In the first case it
// is valid only while the snapshot lives, so a caller must hold the snapshot for as long as it
// uses the settings.
const RoomStartState::GameSettings& RoomState::SettingsOf(const RoomStartState& data) {
  static const RoomStartState::GameSettings kLocal = LocalSettings();
  return data.gameSettings ? *data.gameSettings : kLocal;
}

RoomStartState::GameSettings RoomState::LocalSettings() {
  RoomStartState::GameSettings s;
  s.timeoutChance = 7;
  s.timeoutSpinning = 3;
  s.timeoutAnswer = 7;
  s.timeoutAfterAnswer = 3;
  return s;
}

// The settings are copied, but the profiles stay shared with the caller. No seat positions are
// filled in, so InitializeRoom seats `list[i]` at seat i.
std::shared_ptr<RoomStartState> RoomState::LocalSnapshot(const RoomStartState::GameSettings& settings,
                                                         const std::vector<std::shared_ptr<Profile>>& list) {
  auto data = std::make_shared<RoomStartState>();
  data->gameSettings = std::make_shared<RoomStartState::GameSettings>(settings);
  data->players = list;
  data->round = std::make_shared<RoomStartState::Round>();
  data->chatMessage = std::make_shared<RoomStartState::ChatMessage>();
  data->maxSlotAmount = POSITIONS_COUNT;
  return data;
}

void RoomState::StopRoundLoop() {
  if (!_roomLoopRoutine.empty()) engine::Routines::Stop(_roomLoopRoutine);
  // Clearing the handle makes a repeated stop do nothing and lets InitializeRoom see that no loop
  // is running.
  _roomLoopRoutine = {};
}

void RoomState::InitializeRoom(std::shared_ptr<const RoomStartState> data, bool tutorial, bool isResuming) {
  if (!data) return;
  if (!data->gameSettings) Logg::LogError("Room: snapshot of room " + std::to_string(data->roomId) + " has no gameSettings; local timeouts used");
  const RoomStartState::GameSettings& settings = SettingsOf(*data);
  // Compares the snapshot objects, not their content. A new object rebuilds the table even if it
  // says the same, while the object already held, as ResumeRoom passes it, keeps seats, players,
  // label and round and only repeats the announcement below.
  if (data != _roomStartState) {
    roundState().SetRoundState(RoundStateEnum::Unknown);
    roomId = data->roomId;
    ownerId = data->ownerId;
    roomLabelText = data->roomLabel;
    // The seat count sizes the seat list, so a value the table cannot have is not trusted.
    int seats = data->maxSlotAmount;
    // A count of 8 is kept; 0 or 15 is logged and becomes 12.
    if (seats < 1 || seats > POSITIONS_COUNT) {
      Logg::LogError("Room: snapshot seat count " + std::to_string(seats) + " out of range; " +
                     std::to_string(POSITIONS_COUNT) + " used");
      seats = POSITIONS_COUNT;
    }
    players.assign(static_cast<size_t>(seats), nullptr);
    const uint64_t own = OwnUserId();
    for (size_t i = 0; i < data->players.size(); ++i) {
      const std::shared_ptr<Profile>& entry = data->players[i];
      if (!entry) {
        // A null entry still puts a Player without a profile on its seat, which is not the same as
        // a null seat. User lookups skip it, and a listed player whose position is this seat may
        // replace it without the double-seat error.
        if (i < players.size()) players[i] = std::make_shared<Player>(nullptr, static_cast<int>(i));
        continue;
      }
      int64_t position = static_cast<int64_t>(i);
      // The list index is only the default seat. The entry at index 2 sits at seat 2, unless
      // `playersPositions` maps its user id to, say, 5; then it sits at seat 5.
      if (auto it = data->playersPositions.find(entry->userId); it != data->playersPositions.end()) position = it->second;
      // The own seat points at the live profile of the player state instead of the snapshot's
      // copy, so later changes to the own profile show at the table. While the own id is still 0
      // the snapshot's entry is used, and UpdateUserProfile can swap it later.
      std::shared_ptr<Profile> profile = own != 0 && entry->userId == own ? OwnProfileObject() : entry;
      bool kicked = false, golden = false;
      if (data->additionalData) {
        for (const auto& k : data->additionalData->kickedUsers) {
          if (k.userId != entry->userId) continue;
          kicked = k.isKicked;
          golden = k.isKickedGold;
          break;
        }
      }
      if (position < 0 || position >= static_cast<int64_t>(players.size())) {
        Logg::LogError("Room: player " + std::to_string(entry->userId) + " has seat " + std::to_string(position) +
                       " outside the table");
        continue;
      }
      // One player, one seat: a user listed twice keeps the first seat (the answers and vorls of
      // a round go to that one player), and a seat given twice goes to the one listed last.
      if (FindUserPlayer(entry->userId)) {
        Logg::LogError("Room: player " + std::to_string(entry->userId) + " is listed twice; the second entry dropped");
        continue;
      }
      if (const std::shared_ptr<Player>& taken = players[static_cast<size_t>(position)]; taken && taken->profile)
        Logg::LogError("Room: seat " + std::to_string(position) + " is given to " + std::to_string(taken->userId()) +
                       " and " + std::to_string(entry->userId) + "; the last one sits there");
      players[static_cast<size_t>(position)] = std::make_shared<Player>(profile, static_cast<int>(position), kicked, golden);
    }
    // The round players belong to the old seats: kept, they would answer for players who no
    // longer sit there.
    const bool roundInPlay = data->round && data->round->isStarted;
    _roomLoopContainer->ResetRound(roundInPlay ? data->round->roundId : std::string());
    // The old routine was started with the previous snapshot. Left running, it would also make the
    // IsRunning check at the end of this method skip the start of a loop for the new one.
    StopRoundLoop();
    _toDLoopContainer->TryStopSpinCoroutine();
    LogVerbose("Room changed: " + std::to_string(roomId));
  }
  const std::string label = roomLabelText;
  // The entry's listeners read the room they enter (its kind, its music), not the last one.
  _roomStartState = data;
  _transportEvents.ForEach([&](IRoomTransportEvents& l) {
    l.OnRoomEnter(players, settings.timeoutChance, settings.timeoutSpinning, settings.timeoutAnswer,
                  settings.timeoutAfterAnswer, data->bottleId, isResuming, label, data->roomPlayType);
  });
  // A snapshot without decor info announces background 0. A resume announces none, since the room
  // and its background have not changed.
  if (!isResuming) DispatchDecorEvents(data->decorInfo ? data->decorInfo->backgroundId : 0);
  // Set only after the entry was announced: following a room change, seat events raised from
  // inside those listeners are still dropped.
  isRoomReady = true;
  // A bottle room gets the round loop, other kinds get their channel, and a tutorial gets neither.
  // A resume keeps a loop that is still running. The `tutorial` argument only decides this start;
  // the `isTutorial` field is not written here.
  if (!_roomLoopRoutine.IsRunning() && !tutorial && data->roomPlayType == static_cast<int>(RoomPlayTypeEnum::bottleRoom))
    _roomLoopRoutine = StartRoutine(_roomLoopContainer->RoomLoop(data));
  if (!tutorial && data->roomPlayType != static_cast<int>(RoomPlayTypeEnum::bottleRoom)) TryConnectChannel();
}

// With no snapshot held this does nothing, because InitializeRoom returns on null.
void RoomState::ResumeRoom() { InitializeRoom(_roomStartState, false, true); }

// Only the id and the gate change here. The old seats, snapshot and round loop stay until
// InitializeRoom gets the new snapshot.
void RoomState::OnRoomChanged(int newRoomId) {
  roomId = newRoomId;
  isRoomReady = false;
}

void RoomState::OnUserEnter(std::shared_ptr<Profile> user, int position) {
  if (!isRoomReady) {
    LogVerbose("Room: skipping user enter - room isn't ready");
    return;
  }
  // The seat must also fit the current table: with 8 seats, position 9 is refused although it is
  // below 12.
  if (position < 0 || position >= POSITIONS_COUNT || position >= static_cast<int>(players.size()) || !user) {
    Logg::LogError("Room: Can't add user on position " + std::to_string(position));
    return;
  }
  // These flags are derived for the own user from the lists in the pushed profile, and set before
  // seating so that the enter listeners already see them. They are only ever raised to true here.
  if (const uint64_t own = OwnUserId(); own != 0) {
    const auto& fromList = user->canReceiveFreeNewbieGiftFrom;
    if (std::find(fromList.begin(), fromList.end(), own) != fromList.end()) user->canReceiveFreeNewbieGift = true;
    const auto& askList = user->isAskPhotoAllowedFrom;
    if (std::find(askList.begin(), askList.end(), own) != askList.end()) user->isAskPhotoAvailable = true;
  }
  // Read now because `user` is moved from further down, while the id is still needed for the log
  // and the statistics.
  const uint64_t userId = user->userId;
  // The server may announce a seated player again, at that seat or another: one player, one
  // seat. The player stays the same object, so what the round holds of them (the answer given,
  // the chance bought, a kick) stays theirs and is not counted again for a fresh copy.
  std::shared_ptr<Player> again = FindUserPlayer(userId);
  // Exits are told before the enter, so listeners never see one player on two seats. If the user
  // at seat 3 is announced at seat 5, which somebody else holds, they hear exit 3, exit 5, enter
  // 5. A repeat at the same seat tells no exit, only another enter.
  if (again && again->position != position) {
    const int oldSeat = again->position;
    players[static_cast<size_t>(oldSeat)] = nullptr;
    _transportEvents.ForEach([&](IRoomTransportEvents& l) { l.OnUserExit(oldSeat, again); });
    LogVerbose("Room: user " + std::to_string(userId) + " left " + std::to_string(oldSeat) + " for another seat");
  }
  // A seat taken by somebody else frees first: its player is told gone before the new one sits.
  if (std::shared_ptr<Player> other = players[static_cast<size_t>(position)];
      other && other->profile && other->userId() != userId) {
    players[static_cast<size_t>(position)] = nullptr;
    _transportEvents.ForEach([&](IRoomTransportEvents& l) { l.OnUserExit(position, other); });
    LogVerbose("Room: user " + std::to_string(other->userId()) + " gave seat " + std::to_string(position) + " to " +
               std::to_string(userId));
  }
  if (again) {
    again->profile = std::move(user);
    again->position = position;
  } else {
    again = std::make_shared<Player>(std::move(user), position);
  }
  players[static_cast<size_t>(position)] = again;
  const std::shared_ptr<Player> seated = again;
  _transportEvents.ForEach([&](IRoomTransportEvents& l) { l.OnUserEnter(position, seated); });
  LogVerbose("Room: user " + std::to_string(userId) + " entered to position " + std::to_string(position));
  if (HangStatistics::hasInstance()) HangStatistics::instance()->UserEnteredRoom(userId);
}

void RoomState::OnUserExit(uint64_t userId) {
  if (!isRoomReady) {
    LogVerbose("Room: skipping user exit - room isn't ready");
    return;
  }
  std::shared_ptr<Player> player = FindUserPlayer(userId);
  if (!player) {
    Logg::LogError("Room: Can't remove user with id " + std::to_string(userId) + ": there are no players in room with that id");
    return;
  }
  const int seat = player->position;
  // The seat is emptied before the listeners run, so they read a table without this player; the
  // local pointer keeps the player object alive for the call.
  players[static_cast<size_t>(seat)] = nullptr;
  _transportEvents.ForEach([&](IRoomTransportEvents& l) { l.OnUserExit(seat, player); });
  LogVerbose("Room: user " + std::to_string(userId) + " exited from " + std::to_string(seat));
}

// Listeners are told first, while the id, seats, snapshot and round are all still readable. Seats,
// owner, label and snapshot survive this method; only Reset drops them.
void RoomState::OnRoomExit() {
  _transportEvents.ForEach([](IRoomTransportEvents& l) { l.OnRoomExit(); });
  LogVerbose("Room exited");
  StopRoundLoop();
  // Outside rooms now: the left table's pushes fail the room check and wait for no snapshot.
  roomId = 0;
  isRoomReady = false;
  _roomLoopContainer->ResetRound(std::string());
  roundState().SetRoundState(RoundStateEnum::Unknown);
  // The truth-or-dare loop lets go of the left table too: its spin and own answer's waits stop.
  _toDLoopContainer->ResetConnect();
  // The spy game of the left table is over for this player: its stage, seats and votes go.
  _spyLoopContainer->ResetConnect();
}

// Leaves the room first so that the exit listeners still find the old table. The seats are emptied
// but their number stays as the last table had it, and the listeners and dependencies remain
// registered.
void RoomState::Reset() {
  OnRoomExit();
  std::fill(players.begin(), players.end(), nullptr);
  ownerId.reset();
  refUserId = 0;
  roomLabelText.clear();
  isTutorial = false;
  _roomStartState.reset();
}

// Id 0 means nobody, so it matches no seat, even one whose profile carries id 0. InitializeRoom
// also calls this while filling the table, where it finds only the entries seated so far.
std::shared_ptr<Player> RoomState::FindUserPlayer(uint64_t userId) const {
  if (userId == 0) return nullptr;
  for (const auto& p : players)
    if (p && p->profile && p->profile->userId == userId) return p;
  return nullptr;
}

void RoomState::UpdateUserProfile() {
  const uint64_t own = OwnUserId();
  if (own == 0) return;
  for (auto& p : players)
    if (p && p->profile && p->profile->userId == own) p->profile = OwnProfileObject();
}

// Both round players are read anew on each frame, and an answer once seen stays counted even if
// that player then leaves. A missing player counts as unanswered, so the wait runs to its timeout.
// The test is `>= 0`: with 1 second and frames of 0.5 the remainder goes 1, 0.5, 0, -0.5, which
// makes three frames, and a timeout of 0 still waits one.
engine::Routine RoomState::WaitAnswersAndTimeout(float answersEstimateTime) {
  LogVerbose("__1__WaitAnswersAndTimeout");
  bool spinningAnswered = false, chosenAnswered = false;
  float remaining = answersEstimateTime;
  while (!(spinningAnswered && chosenAnswered) && remaining >= 0) {
    if (const auto& s = spinningPlayer(); s && s->answer != PlayerAnswer::Nothing) spinningAnswered = true;
    if (const auto& c = spinnedToPlayer(); c && c->answer != PlayerAnswer::Nothing) chosenAnswered = true;
    remaining -= engine::Time::deltaTime();
    co_await engine::WaitForFrameEnd();
  }
  LogVerbose("__2__WaitAnswersAndTimeout");
}

void RoomState::TryConnectChannel() {
  const std::string name = channelName();
  LogVerbose(std::string("[RoomState] TryConnectChannel roomPlayType=") + Records::EnumName(roomPlayType()) +
             " channelName=" + name);
  if (!_channelFactory) return;
  Network::IChannelConnection* connection = _channelFactory->GetChannelConnection(static_cast<int>(roomPlayType()));
  if (!connection) return;
  // The connection may answer after this object is gone. The callback holds a bare `this`, so it
  // must check the life token before touching it.
  auto life = lifeToken();
  connection->ConnectChannel(name, [this, life](std::shared_ptr<Network::AChannelData> data) {
    if (!life.expired()) OnConnectedChannel(data);
  });
}

// The container is chosen by the actual type of the data, not by the room's play type. Null data
// fails both casts and ends in the exception like an unknown type.
void RoomState::OnConnectedChannel(const std::shared_ptr<Network::AChannelData>& channelData) {
  if (auto spy = std::dynamic_pointer_cast<SpyGameState>(channelData)) {
    Logg::Log("[RoomState] OnConnectedSpy");
    _spyLoopContainer->OnConnected(spy);
  } else if (auto tod = std::dynamic_pointer_cast<ToDState>(channelData)) {
    Logg::Log("[RoomState] OnConnectedTod");
    _toDLoopContainer->OnConnected(tod);
  } else {
    throw std::out_of_range("channelData");
  }
}

// ---- Kicks and decor

void RoomState::OnPlayerKicked(uint64_t senderId, uint64_t receiverId, bool isGoldenKick) {
  // A kick only marks the player and informs the listeners; the seat stays taken until OnUserExit.
  // The mark is set before the listeners run, so they read the new state.
  std::shared_ptr<Player> receiver = FindUserPlayer(receiverId);
  if (!receiver) {
    Logg::LogError("Room: can't kick user " + std::to_string(receiverId) + ": user not found in room");
    return;
  }
  if (isGoldenKick) receiver->KickGolden();
  else receiver->Kick();
  // An unseated kicker has no seat: -1, so that no listener mistakes it for the player at seat 0.
  std::shared_ptr<Player> sender = FindUserPlayer(senderId);
  const int senderSeat = sender ? sender->position : -1;
  _kickEvents.ForEach([&](IRoomKickEvents& l) { l.OnUserKick(senderSeat, receiver->position, isGoldenKick); });
}

// The first id is ignored: listeners learn only which seat was saved, not by whom.
void RoomState::OnPlayerKickSaved(uint64_t, uint64_t receiverId) {
  std::shared_ptr<Player> receiver = FindUserPlayer(receiverId);
  if (!receiver) {
    Logg::LogError("Room: can't kick save user " + std::to_string(receiverId) + ": user not found in room");
    return;
  }
  receiver->KickSave();
  _kickEvents.ForEach([&](IRoomKickEvents& l) { l.OnUserKickSaved(receiver->position); });
}

void RoomState::DispatchDecorEvents(int backgroundId) {
  _decorEvents.ForEach([&](IRoomDecorEvents& l) { l.OnBackgroundChanged(backgroundId); });
}

// ---- Read-only view

namespace {
// Gives no value, rather than id 0, when there is no round player or the player has no profile.
std::optional<uint64_t> SeatUserId(const PlayerReadOnly& player) {
  if (!player.isValid() || !player.profile()) return std::nullopt;
  return player.profile()->userId();
}

// The room state's view as the features beside the table watch it; it holds the view, so the
// view and its events last while it is held.
class RoomStateTableView : public IRoomView {
 public:
  explicit RoomStateTableView(std::shared_ptr<RoomStateReadOnly> view) : _view(std::move(view)) {}
  bool isTutorial() const override { return _view->isTutorial(); }
  RoomTableEvents& tableEvents() override { return _view->roomEventsDelegateAdaptor(); }
  std::optional<uint64_t> spinningUserId() const override { return SeatUserId(_view->spinningPlayer()); }
  std::optional<uint64_t> spinnedToUserId() const override { return SeatUserId(_view->spinnedToPlayer()); }

 private:
  std::shared_ptr<RoomStateReadOnly> _view;
};

// Looks the room state up on every call, so the lookup can stay registered after a room state is
// gone: it then returns null. Each call wraps the shared view in a new object.
std::shared_ptr<IRoomView> CurrentRoomStateTableView() {
  if (!RoomState::hasInstance()) return nullptr;
  std::shared_ptr<RoomStateReadOnly> view = RoomState::readOnly();
  return view ? std::make_shared<RoomStateTableView>(std::move(view)) : nullptr;
}
}  // namespace

// The adaptor is attached to the loop and transport events only, so features listening through the
// view get nothing from the kick, chat or decor sets directly.
RoomStateReadOnly::RoomStateReadOnly(engine::Weak<RoomState> state)
    : _state(std::move(state)), _adaptor(std::make_unique<RoomEventsDelegateAdaptor>()) {
  IRoomView::SetLookup(&CurrentRoomStateTableView);
  if (RoomState* s = _state.get()) {
    s->AddRoomLoopEventsDelegate(_adaptor.get());
    s->AddTransportEventsDelegate(_adaptor.get());
  }
}

// The listener sets hold the adaptor by raw pointer, so it must be removed before it dies with
// this view. The room state may already be gone, in which case there is nothing to detach from.
RoomStateReadOnly::~RoomStateReadOnly() {
  if (RoomState* s = _state.get()) {
    s->RemoveRoomLoopEventsDelegate(_adaptor.get());
    s->RemoveTransportEventsDelegate(_adaptor.get());
  }
}

// Once the room state is gone, the getters from here on answer as if outside rooms: id 0, no
// owner, false flags, the bottle room type, no seats and invalid players.
int RoomStateReadOnly::roomId() const { return _state ? _state->roomId : 0; }
std::optional<uint64_t> RoomStateReadOnly::ownerId() const { return _state ? _state->ownerId : std::nullopt; }
bool RoomStateReadOnly::isTutorial() const { return _state && _state->isTutorial; }
bool RoomStateReadOnly::isTodRoom() const { return _state && _state->isTodRoom(); }
bool RoomStateReadOnly::isMusicRoom() const { return _state && _state->isMusicRoom(); }
bool RoomStateReadOnly::isVoiceRoom() const { return _state && _state->isVoiceRoom(); }
RoomPlayTypeEnum RoomStateReadOnly::roomPlayType() const {
  return _state ? _state->roomPlayType() : RoomPlayTypeEnum::bottleRoom;
}
std::optional<std::vector<PlayerReadOnly>> RoomStateReadOnly::players() const {
  if (!_state || _state->players.empty()) return std::nullopt;
  std::vector<PlayerReadOnly> out;
  out.reserve(_state->players.size());
  for (const auto& p : _state->players) out.push_back(p ? p->readOnly() : PlayerReadOnly());
  return out;
}
// Points into the live room state, unlike the player views, so it must not be kept beyond the room
// state's life.
const RoundState* RoomStateReadOnly::roundState() const { return _state ? &_state->roundState() : nullptr; }
PlayerReadOnly RoomStateReadOnly::spinningPlayer() const {
  return _state && _state->spinningPlayer() ? _state->spinningPlayer()->readOnly() : PlayerReadOnly();
}
PlayerReadOnly RoomStateReadOnly::spinnedToPlayer() const {
  return _state && _state->spinnedToPlayer() ? _state->spinnedToPlayer()->readOnly() : PlayerReadOnly();
}

}  // namespace Vorl
