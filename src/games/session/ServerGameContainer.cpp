/*
 * Runs game sessions on the server: a container ties one session's players and messages to its
 * rules, and the driver ticks containers at their own rates. Messages from clients reach the
 * rules' protocol through the session's request handler, and states and pings go back through the
 * same protocol. When a container reports that it is done, the driver keeps ticking it for a grace
 * time, then hands it to the done handler and disposes of it. The container only refers to its
 * session, which must therefore live until Dispose has run.
 */
#include "games/session/ServerGameContainer.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"

namespace Vorl::Session {

// The order matters: the rules get their handlers and the protocol its sender before players are
// added, and the game starts last, when seats, listeners and subscriptions are in place.
ServerGameContainer::ServerGameContainer(ServerUdpSession& session, std::shared_ptr<BaseGameRules> rules,
                                         std::unordered_map<GameGuid, uint64_t, GameGuidHash> userIds,
                                         std::unordered_map<GameGuid, std::string, GameGuidHash> botPresets,
                                         NetWriterPool& writersPool, StatsHandler internalStatsHandler)
    : _session(session),
      _rules(std::move(rules)),
      _userIds(std::move(userIds)),
      _playerToBotPreset(std::move(botPresets)),
      _internalGameStatsHandler(std::move(internalStatsHandler)) {
  _rules->SetSynchronizeNow([this] { SynchronizeState(); });
  _rules->SetSendStatsHandler([this](const CarromStats& stats) { OnSendInternalStats(stats); });
  auto& protocol = _rules->BaseProtocol();
  protocol.SetupServer([this](const GameGuid& player, const ByteWriter& w, DeliveryMethod d) { _session.SendToPlayer(player, w, d); },
                       writersPool);
  // Real players get their seats even if they haven't connected yet; bots count as connected from
  // the start.
  for (const auto& guid : _session.RealPlayers()) _rules->AddPlayer(guid, false);
  for (const auto& guid : _session.Bots()) {
    _rules->AddPlayer(guid, true);
    OnParticipantConnected(guid, true);
  }
  // These players connected before the listeners below existed, so their connection is replayed by
  // hand.
  for (const auto& guid : _session.ConnectedPlayers()) OnParticipantConnected(guid, false);
  _sessionTokens[0] = _session.OnConnected.AddListener([this](const GameGuid& g) { OnParticipantConnected(g, false); });
  _sessionTokens[1] = _session.OnDisconnected.AddListener([this](const GameGuid& g) { OnParticipantDisconnected(g); });
  _session.SetRequestHandler([this](const GameGuid& g, ByteReader& r) { _rules->BaseProtocol().HandleMessageOnServer(g, r); });
  _protocolTokens[0] = protocol.SubscribeServer<PingGameMessage>([this](const GameGuid& g, const PingGameMessage& m) {
    // Taking the maximum keeps a late packet from moving the tick back: after a pong for 40, one
    // for 38 leaves 40.
    auto it = _connectedPlayers.find(g);
    if (it != _connectedPlayers.end() && !it->second.IsBot) it->second.LastPongTick = std::max(it->second.LastPongTick, m.TickNum);
  });
  _protocolTokens[1] = protocol.SubscribeServer<StateAckGameMessage>([this](const GameGuid& g, const StateAckGameMessage& m) {
    auto it = _connectedPlayers.find(g);
    // An acknowledgement names a tick this server sent: one from the future is not believed.
    if (it == _connectedPlayers.end() || it->second.IsBot || m.TickNum > _rules->CurrentTick()) return;
    it->second.LastAcknowledgedStateTick = std::max(it->second.LastAcknowledgedStateTick, m.TickNum);
  });
  _rules->StartGame();
}

ServerGameContainer::~ServerGameContainer() { Dispose(); }

uint64_t ServerGameContainer::UserIdOf(const GameGuid& player) const {
  auto it = _userIds.find(player);
  return it == _userIds.end() ? 0 : it->second;
}

// The pointer leads into _connectedPlayers; a disconnect erases the entry, so don't keep it across
// frames.
const ConnectedPlayerData* ServerGameContainer::PlayerData(const GameGuid& player) const {
  auto it = _connectedPlayers.find(player);
  return it == _connectedPlayers.end() ? nullptr : &it->second;
}

void ServerGameContainer::OnSendInternalStats(const CarromStats& stats) {
  if (_internalGameStatsHandler) _internalGameStatsHandler(stats, _rules->Id());
}

// A reconnecting player gets fresh data, so pongs, ping counts and acknowledged ticks of the
// earlier connection don't carry over. A bot without a preset is only logged and still gets its
// logic, made from an empty preset.
void ServerGameContainer::OnParticipantConnected(const GameGuid& guid, bool isBot) {
  std::string preset;
  if (auto it = _playerToBotPreset.find(guid); it != _playerToBotPreset.end()) preset = it->second;
  if (preset.empty() && isBot)
    engine::Log::Write(engine::LogLevel::Error, "[ServerGameContainer] Bot " + guid.LogHash() + " doesn't have a valid preset!");
  _rules->SetPlayerConnected(guid, true);
  ConnectedPlayerData data;
  data.IsBot = isBot;
  if (isBot) data.BotLogic = _rules->CreateBotLogic(guid, preset);
  _connectedPlayers[guid] = std::move(data);
  // _order holds the connected real players in the session's order, not in order of arrival: with
  // players A, B, C, if C connects and then A, it becomes A, C. The entry must already be in the
  // map, as the rebuild looks there.
  if (!isBot && std::find(_order.begin(), _order.end(), guid) == _order.end()) {
    _order.clear();
    for (const auto& g : _session.RealPlayers())
      if (_connectedPlayers.count(g)) _order.push_back(g);
  }
}

void ServerGameContainer::OnParticipantDisconnected(const GameGuid& guid) {
  _rules->SetPlayerConnected(guid, false);
  _connectedPlayers.erase(guid);
  _order.erase(std::remove(_order.begin(), _order.end(), guid), _order.end());
}

void ServerGameContainer::Tick(double time) {
  // Taken before the rules advance, so pongs are judged against a tick whose ping has already had
  // time to go out.
  const int32_t passedTick = _rules->CurrentTick();
  _rules->Tick();
  if (time > _startupTime + _rules->MatchTimeoutSeconds()) _rules->GameOverOnTimeout();
  HandlePings(passedTick);
  for (const auto& guid : _session.Bots()) {
    auto it = _connectedPlayers.find(guid);
    if (it != _connectedPlayers.end() && it->second.BotLogic) it->second.BotLogic->Update(time);
  }
  // Comes last, so what the rules, the timeout, the pings and the bots changed in this tick is in
  // the state sent.
  SynchronizeState();
}

// Marks a player offline after more than n ticks without a pong, but only once more than n pings
// were sent, which gives a newcomer time to answer. With n = 30, tick 100 and a last pong at 69,
// the gap of 31 means offline if at least 31 pings have gone out. The entry stays, so pings
// continue and a new pong brings the player back.
void ServerGameContainer::HandlePings(int32_t passedTick) {
  const int n = _rules->PlayerOfflineAfterNoPingTicks();
  for (const auto& guid : _order) {
    // Relies on _order naming only players in the map; operator[] would otherwise create an entry.
    auto& data = _connectedPlayers[guid];
    _rules->BaseProtocol().SendPing(guid, _rules->CurrentTick());
    ++data.SentPings;
    const bool offline = passedTick - data.LastPongTick > n && data.SentPings > n;
    _rules->SetPlayerConnected(guid, !offline);
  }
}

// Runs at the end of a tick and whenever the rules ask for it. Fields are updated once, before the
// loop, and the protocol gets each player's last acknowledged tick along with the state.
void ServerGameContainer::SynchronizeState() {
  _rules->UpdateFieldsState();
  for (const auto& guid : _order) {
    auto it = _connectedPlayers.find(guid);
    if (it == _connectedPlayers.end()) continue;
    _rules->BaseProtocol().SendGameState(guid, _rules->CurrentTick(), it->second.LastAcknowledgedStateTick);
  }
}

// Runs once, from the driver or the destructor. Incoming events are cut off first; the final
// statistics go out while their handler is still set; then the handlers capturing this are
// cleared, because the rules are shared and may outlive the container.
void ServerGameContainer::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _session.OnConnected.RemoveListener(_sessionTokens[0]);
  _session.OnDisconnected.RemoveListener(_sessionTokens[1]);
  _session.SetRequestHandler(nullptr);
  _rules->BaseProtocol().UnsubscribeServer<PingGameMessage>(_protocolTokens[0]);
  _rules->BaseProtocol().UnsubscribeServer<StateAckGameMessage>(_protocolTokens[1]);
  _rules->SendGameStats();
  _rules->SetSynchronizeNow(nullptr);
  _rules->SetSendStatsHandler(nullptr);
}

ServerGameDriver::ServerGameDriver(DoneHandler doneHandler, TimeProvider timeProvider)
    : _doneHandler(std::move(doneHandler)), _time(std::move(timeProvider)) {
  if (!_time) _time = [] { return engine::Time::realtimeSinceStartup(); };
}

ServerGameDriver::~ServerGameDriver() { Stop(); }

void ServerGameDriver::Add(std::unique_ptr<ServerGameContainer> container) {
  container->SetStartupTime(_time());
  // At least 1, so the delay below never divides by zero.
  const int tps = std::max(1, container->TicksPerSecond());
  for (auto& group : _allGroups) {
    if (group->TicksPerSecond != tps) continue;
    engine::Log::Write(engine::LogLevel::Information, "[ServerGameDriver] Added container with session: " +
                                                          container->Session().SessionGuid().LogHash());
    group->Containers.push_back(std::move(container));
    return;
  }
  auto group = std::make_unique<TickGroup>();
  group->TicksPerSecond = tps;
  group->TickDelay = 1.0 / tps;
  // Makes the first tick due at time 0, so a new group ticks on the next Update: at 20 ticks per
  // second the delay is 0.05 and the last tick is set to -0.05.
  group->LastTickTime = -group->TickDelay;
  group->Containers.push_back(std::move(container));
  _allGroups.push_back(std::move(group));
}

// Ticks the groups that are due, moves done containers into their grace time, then removes those
// whose grace has ended. Don't add containers from inside a tick: the loops iterate over the
// vectors that Add extends.
void ServerGameDriver::Update() {
  double now = _time();
  for (auto& group : _allGroups) {
    if (now < group->LastTickTime + group->TickDelay) continue;
    // The first tick is left out, as its due time is artificial.
    if (group->Ticked) _longestLateness = std::max(_longestLateness, now - (group->LastTickTime + group->TickDelay));
    group->Ticked = true;
    // Counts from now and not from the due time, so missed ticks aren't made up: due at 1.05 but
    // run at 1.06 with a delay of 0.05, the next is due at 1.11.
    group->LastTickTime = now;
    for (auto& c : group->Containers) c->Tick(now);
    for (auto& c : group->Finished) c->Tick(now);
  }
  for (auto& group : _allGroups) {
    // Goes backwards so that erasing doesn't shift containers still to be visited.
    for (size_t i = group->Containers.size(); i-- > 0;) {
      if (!group->Containers[i]->IsDone()) continue;
      const double removal = _time() + GRACE_TIME_SECONDS;
      engine::Log::Write(engine::LogLevel::Information,
                         "[ServerGameDriver] Container is done, finish time is " + std::to_string(removal));
      // The raw pointers stay valid because groups are held by unique_ptr and go only in Stop,
      // which empties this queue too.
      _finished.push(FinishedEntry{removal, _finishOrder++, group.get(), group->Containers[i].get()});
      group->Finished.push_back(std::move(group->Containers[i]));
      group->Containers.erase(group->Containers.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  now = _time();
  while (!_finished.empty() && _finished.top().removalTime <= now) {
    const FinishedEntry entry = _finished.top();
    _finished.pop();
    engine::Log::Write(engine::LogLevel::Information,
                       "[ServerGameDriver] Removed container with time " + std::to_string(entry.removalTime));
    auto& finished = entry.group->Finished;
    auto it = std::find_if(finished.begin(), finished.end(), [&](const auto& c) { return c.get() == entry.container; });
    if (it == finished.end()) continue;
    // Taken out of the list before the handler runs, so FinishedCount no longer includes it. The
    // handler sees it before Dispose, and it is destroyed at the end of this pass.
    std::unique_ptr<ServerGameContainer> container = std::move(*it);
    finished.erase(it);
    if (_doneHandler) _doneHandler(*container);
    container->Dispose();
  }
}

// Disposes of the containers without calling the done handler, so their owner isn't told about
// them.
void ServerGameDriver::Stop() {
  for (auto& group : _allGroups) {
    for (auto& c : group->Containers) c->Dispose();
    for (auto& c : group->Finished) c->Dispose();
  }
  _allGroups.clear();
  while (!_finished.empty()) _finished.pop();
}

// Containers in their grace time have ended properly and go to the normal done handler; those
// still playing go to aborted. Both are called while the lists are being walked, so neither may
// add containers or stop the driver.
void ServerGameDriver::Abort(const DoneHandler& aborted) {
  for (auto& group : _allGroups) {
    for (auto& c : group->Finished) {
      if (_doneHandler) _doneHandler(*c);
      c->Dispose();
    }
    for (auto& c : group->Containers) {
      if (aborted) aborted(*c);
      c->Dispose();
    }
    group->Finished.clear();
    group->Containers.clear();
  }
  while (!_finished.empty()) _finished.pop();
}

// Leaves out containers in their grace time, though these are still ticked.
int ServerGameDriver::RunningCount() const {
  int n = 0;
  for (const auto& g : _allGroups) n += static_cast<int>(g->Containers.size());
  return n;
}

int ServerGameDriver::FinishedCount() const {
  int n = 0;
  for (const auto& g : _allGroups) n += static_cast<int>(g->Finished.size());
  return n;
}

}  // namespace Vorl::Session
