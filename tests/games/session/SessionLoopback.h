/*
 * Lets a test play both ends of the UDP protocol and decide when packets are read. A
 * LoopbackServer holds the socket, the sessions and the game driver; a test adds a session, may
 * host a game on it, and then passes its client networks to PumpFrame or PumpUntil, which advance
 * the clock and the sockets together.
 */
#pragma once
// A game server and clients on real loopback sockets, polled once per hand-stepped frame.
#include <functional>
#include <memory>
#include <vector>

#include "SessionTestRules.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "games/session/ClientUdp.h"
#include "games/session/ServerGameContainer.h"
#include "games/session/ServerUdp.h"

namespace sessiontest {

struct LoopbackServer {
  // Port 0 asks the system for a free port, so clients must take the address from EndPoint() after
  // construction.
  ServerUdpNetwork network{0};
  ServerUdpResource resource{network};
  NetWriterPool pool{30, 5000};
  // Held by pointer so that references returned by AddSession stay valid while the vector grows.
  std::vector<std::unique_ptr<ServerUdpSession>> sessions;
  std::vector<ServerGameContainer*> done;
  ServerGameDriver driver{[this](ServerGameContainer& c) { done.push_back(&c); }};

  ServerEndPoint EndPoint() const { return {"127.0.0.1", network.port()}; }
  ServerUdpSession& AddSession(const GameGuid& session, std::vector<GameGuid> humans, std::vector<GameGuid> bots = {}) {
    sessions.push_back(std::make_unique<ServerUdpSession>(session, GameGuid::New(), std::move(humans), std::move(bots)));
    resource.AddSession(*sessions.back());
    return *sessions.back();
  }
  // A poke game on the session, ticked by the driver.
  std::shared_ptr<PokeRules> Host(ServerUdpSession& session) {
    auto rules = std::make_shared<PokeRules>();
    rules->Initialize("{}", "duel", session.SessionGuid());
    driver.Add(std::make_unique<ServerGameContainer>(session, rules, std::unordered_map<GameGuid, uint64_t, GameGuidHash>{},
                                                     std::unordered_map<GameGuid, std::string, GameGuidHash>{}, pool,
                                                     nullptr));
    return rules;
  }
};

// One frame: the clock moves, then the networks are polled and the driver ticks.
inline void PumpFrame(LoopbackServer& server, const std::vector<ClientUdpNetwork*>& clients, bool pollClients = true) {
  engine::Engine::Step(1);
  server.network.Process();
  if (pollClients)
    for (auto* c : clients) c->Process();
  server.driver.Update();
  // Flushed last, so what the driver's tick queued leaves in this frame instead of waiting for the
  // next.
  server.network.Flush();
}

inline bool PumpUntil(LoopbackServer& server, const std::vector<ClientUdpNetwork*>& clients,
                      const std::function<bool()>& done, int maxFrames = 600) {
  // The condition is tested before a frame is spent and once more after the last one.
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    PumpFrame(server, clients);
  }
  return done();
}

}  // namespace sessiontest
