/*
 * Runs LocalEnterPoint against a sandbox backend: a session is described as JSON, parsed, hosted
 * on a local port and played by a client in the same process. The tests step the engine until
 * callbacks fire or a finish request reaches the backend, then often step further to show that
 * nothing is repeated. The GUIDs and the callback counters live in the fixture, so a test that
 * hosts another session gives sessionGuid a new value first.
 */
#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "engine/loop/Scene.h"
#include "games/session/LocalEnterPoint.h"
#include "sandbox/GameServerRoutes.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;
using Vorl::MiniGameSessionData;

class LocalEnterPointTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(backend.Start());
    sandbox::InstallGameServerRoutes(backend, world);
    entry = engine::SceneObject::Create("LocalEnterPoint")->MakeComponent<LocalEnterPoint>();
    entry->SetBackendUrl(backend.baseUrl());
  }

  // Port 0 lets the system pick a free port. The probe is destroyed on return, which releases the
  // port for the hosted server to bind.
  static int FreePort() {
    ServerUdpNetwork probe(0);
    return probe.port();
  }
  // Lists the human first and the bot second, and the tests rely on that order: result 0 is the
  // human's and result 1 the bot's. The GUIDs are read from the fixture at the time of the call,
  // so changing them between calls yields a different session.
  MiniGameSessionData Session(const std::string& ip, int port, int version = 1) {
    const std::string json = sandbox::MakeGameSession(
                                 sessionGuid.ToString(), GameGuid::New().ToString(), "poke", "duel", version, "{}", ip, port,
                                 human.ToString(),
                                 {{human.ToString(), false, 11, ""}, {bot.ToString(), true, 12, "{\"level\":1}"}})
                                 .dump();
    MiniGameSessionData data;
    std::string error;
    EXPECT_TRUE(Vorl::ReadMiniGameSession(json, data, error)) << error;
    return data;
  }
  // Steps at most the given number of frames, 900 by default, so a condition that never holds ends
  // in a failed assertion and not in a hang.
  bool Until(const std::function<bool()>& done, int frames = 900) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }

  sandbox::Sandbox backend;
  std::shared_ptr<sandbox::GameServerWorld> world = std::make_shared<sandbox::GameServerWorld>();
  // Holds a single rules factory, which serves version 1; a session that asks for version 7 finds
  // no rules.
  GameRulesProvider provider{{[] { return std::make_shared<PokeRules>(); }}};
  // Belongs to its scene object, so it must be cleared when a test destroys that object.
  LocalEnterPoint* entry = nullptr;
  GameGuid sessionGuid = GameGuid::New();
  GameGuid human = GameGuid::New();
  GameGuid bot = GameGuid::New();
  // Gets one entry for each call of the results callback, which tells the client's report,
  // done[0], from the hosted server's, done[1].
  std::vector<std::vector<MiniGamePlayerResult>> done;
  int ready = 0;
};

TEST_F(LocalEnterPointTest, AHostedSessionEndsWithTheClientsResultsThenTheServersAndOneFinish) {
  vorltest::LogCapture log;
  const int port = FreePort();
  auto* container = entry->RequestNewSession(
      Session("127.0.0.1", port), provider, [&](const std::vector<MiniGamePlayerResult>& r) { done.push_back(r); },
      [&] { ++ready; }, nullptr);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(entry->LocalServerPort(), port);
  ASSERT_TRUE(Until([&] { return ready == 1; }));
  EXPECT_TRUE(entry->State().IsReady());
  container->Concede();
  ASSERT_TRUE(Until([&] { return done.size() == 1; }));
  ASSERT_EQ(done[0].size(), 2u);
  EXPECT_TRUE(done[0][0].isConceded);
  // The second call of the results callback comes from the hosted server, some time after the
  // client's own, so both it and the backend request have to be waited for.
  ASSERT_TRUE(Until([&] { return done.size() == 2 && backend.RequestCount("api/games_meta/finish") == 1; }, 600));
  EXPECT_TRUE(done[1][0].isConceded) << "the hosted server reports what the rules made";
  EXPECT_TRUE(done[1][1].isWin);
  const auto finish = backend.LastRequest("api/games_meta/finish")->Json();
  EXPECT_EQ(finish["type"], "poke");
  EXPECT_EQ(finish["sessionId"], sessionGuid.ToString());
  EXPECT_EQ(finish["result"][0]["playerId"], human.ToString());
  EXPECT_EQ(finish["result"][0]["isConceded"], true);
  EXPECT_EQ(entry->Resource()->GetSessionsCount(), 0);
  // Runs on for 300 frames so that a repeated finish request would have time to show up.
  for (int i = 0; i < 300; ++i) engine::Engine::Step(1);
  EXPECT_EQ(backend.RequestCount("api/games_meta/finish"), 1);
  // The pass and the players' GUIDs went to the backend, never to the log.
  EXPECT_FALSE(log.Contains(finish["guidPass"].get<std::string>()));
  EXPECT_FALSE(log.Contains(human.ToString()));
  // Shows that the capture did record the backend request, so the two absences above do not come
  // from an empty log.
  EXPECT_TRUE(log.Contains("[ServerBackendConnection] Requesting"));
}

TEST_F(LocalEnterPointTest, AnUnusableSessionEndsAtOnceWithNoResults) {
  const int port = FreePort();
  // Stays alive for the whole test and keeps the port bound, so the hosted server of the second
  // row cannot open it.
  ServerUdpNetwork taken(port);
  // Rows built by a lambda start from a usable session, spoil one part of the copy and return it.
  const struct {
    const char* name;
    MiniGameSessionData session;
  } cases[] = {
      {"unknown rules version", Session("127.0.0.1", FreePort(), 7)},
      {"a port another socket holds", Session("127.0.0.1", port)},
      {"a session GUID that is not one", [&] { auto s = Session("127.0.0.1", FreePort()); s.sessionGuid = "nope"; return s; }()},
      {"100,000 players", [&] {
         auto s = Session("127.0.0.1", FreePort());
         s.serverData->players.resize(100000, s.serverData->players[0]);
         return s;
       }()},
      {"a player named twice", [&] {
         auto s = Session("127.0.0.1", FreePort());
         s.serverData->players[1] = s.serverData->players[0];
         return s;
       }()},
  };
  for (const auto& c : cases) {
    done.clear();
    // No frame is stepped between the request and the checks, so the callback has to run inside
    // the call itself: once, with an empty list, along with a null container.
    EXPECT_EQ(entry->RequestNewSession(c.session, provider, [&](const auto& r) { done.push_back(r); }, nullptr, nullptr), nullptr)
        << c.name;
    ASSERT_EQ(done.size(), 1u) << c.name;
    EXPECT_TRUE(done[0].empty()) << c.name;
  }
}

TEST_F(LocalEnterPointTest, AfterClearNothingReachesTheCallerButTheHostedGameStillPostsItsResults) {
  auto* container = entry->RequestNewSession(Session("127.0.0.1", FreePort()), provider,
                                             [&](const auto& r) { done.push_back(r); }, [&] { ++ready; }, nullptr);
  ASSERT_TRUE(Until([&] { return ready == 1; }));
  container->Concede();
  ASSERT_TRUE(Until([&] { return done.size() == 1; }));
  // The client's results have arrived by now but the hosted server's have not been waited for.
  // Clear has to cut off that second callback without stopping the game behind it.
  entry->Clear();
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/finish") == 1; }, 600));
  // Leaves 60 frames after the backend request in which a late second callback would still be
  // counted.
  for (int i = 0; i < 60; ++i) engine::Engine::Step(1);
  EXPECT_EQ(done.size(), 1u);
}

// A hosted game the entry stops before its end (a session on another port replaces its network,
// or a logout destroys the entry) still reaches the backend once, with no winner.
TEST_F(LocalEnterPointTest, AHostedGameStoppedBeforeItsEndPostsItsResultsOnce) {
  const struct {
    const char* name;
    std::function<void()> stop;
  } cases[] = {
      {"a session on another port", [this] {
         // The replacement gets a GUID of its own so that its report could not be mistaken for
         // that of the stopped game.
         sessionGuid = GameGuid::New();
         ASSERT_NE(entry->RequestNewSession(Session("127.0.0.1", FreePort()), provider, nullptr, nullptr, nullptr), nullptr);
       }},
      {"the entry destroyed", [this] {
         engine::SceneObject::Destroy(entry->sceneObject());
         // The component is gone with its scene object; a null pointer makes the loop skip
         // destroying it again.
         entry = nullptr;
       }},
  };
  for (const auto& c : cases) {
    // Each case on an entry of its own, with what the last one left answered and forgotten.
    if (entry) engine::SceneObject::Destroy(entry->sceneObject());
    // Destroying the entry of the first case also stops its replacement session, which then posts
    // a report too. These frames let it arrive before ClearRequests, or it would count towards the
    // next case.
    for (int i = 0; i < 120; ++i) engine::Engine::Step(1);
    backend.ClearRequests();
    entry = engine::SceneObject::Create("LocalEnterPoint")->MakeComponent<LocalEnterPoint>();
    entry->SetBackendUrl(backend.baseUrl());
    sessionGuid = GameGuid::New();
    // Saved now because the first stop function overwrites sessionGuid.
    const std::string stopped = sessionGuid.ToString();
    ASSERT_NE(entry->RequestNewSession(Session("127.0.0.1", FreePort()), provider, nullptr, [&] { ++ready; }, nullptr), nullptr);
    // The case before left this at 1, which would end the wait below before the new game is ready.
    ready = 0;
    ASSERT_TRUE(Until([&] { return ready == 1; })) << c.name;
    c.stop();
    ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/finish") == 1; }, 600)) << c.name;
    for (int i = 0; i < 120; ++i) engine::Engine::Step(1);
    const auto finishes = backend.RequestsTo("api/games_meta/finish");
    ASSERT_EQ(finishes.size(), 1u) << c.name;
    const auto finish = finishes[0].Json();
    EXPECT_EQ(finish["sessionId"], stopped) << c.name;
    ASSERT_EQ(finish["result"].size(), 2u) << c.name;
    for (const auto& player : finish["result"]) EXPECT_EQ(player["isWin"], false) << c.name;
  }
}

TEST_F(LocalEnterPointTest, ASecondHostedSessionOnThePortReusesTheServerNetwork) {
  const int port = FreePort();
  ASSERT_NE(entry->RequestNewSession(Session("127.0.0.1", port), provider, nullptr, nullptr, nullptr), nullptr);
  // Kept to compare by address: the same pointer after the second request means that the network
  // was not replaced.
  auto* resource = entry->Resource();
  // New GUIDs for the session and the human make the second request a separate session; the bot
  // keeps its GUID in both.
  sessionGuid = GameGuid::New();
  human = GameGuid::New();
  ASSERT_NE(entry->RequestNewSession(Session("127.0.0.1", port), provider, nullptr, [&] { ++ready; }, nullptr), nullptr);
  EXPECT_EQ(entry->Resource(), resource);
  EXPECT_EQ(resource->GetSessionsCount(), 2);
  ASSERT_TRUE(Until([&] { return ready == 1; }));
  ASSERT_NE(entry->RequestNewSession(Session("127.0.0.1", FreePort()), provider, nullptr, nullptr, nullptr), nullptr);
  EXPECT_NE(entry->LocalServerPort(), port);
}

}  // namespace
