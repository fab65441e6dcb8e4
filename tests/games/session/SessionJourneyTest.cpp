#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/LocalEnterPoint.h"
#include "sandbox/GameServerRoutes.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl::Session;
using Vorl::Carrom::CarromGameContainer;
using Vorl::MiniGamePlayerResult;
using Vorl::MiniGameSessionData;

// A carrom match hosted by the app against the server's bot, played from the client container as
// the match screen plays it, through a pause of the app and a reconnect, to a concede.
class SessionJourney : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(backend.Start());
    sandbox::InstallGameServerRoutes(backend, world);
    entry = engine::SceneObject::Create("LocalEnterPoint")->MakeComponent<LocalEnterPoint>();
    entry->SetBackendUrl(backend.baseUrl());
  }
  bool Until(const std::function<bool()>& done, int frames = 60 * 30) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }

  sandbox::Sandbox backend;
  std::shared_ptr<sandbox::GameServerWorld> world = std::make_shared<sandbox::GameServerWorld>();
  LocalEnterPoint* entry = nullptr;
};

TEST_F(SessionJourney, PlaceHitTheBotAnswersAPauseReconnectsAndAConcedeEndsTheMatchOnce) {
  const GameGuid session = GameGuid::New(), human = GameGuid::New(), bot = GameGuid::New();
  const int port = [] { ServerUdpNetwork probe(0); return probe.port(); }();
  MiniGameSessionData data;
  std::string error;
  ASSERT_TRUE(Vorl::ReadMiniGameSession(
      sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "carrom", "carrom", 1, "{}", "127.0.0.1",
                               port, human.ToString(),
                               {{human.ToString(), false, 1, ""},
                                {bot.ToString(), true, 2, R"({"moveDelaySecondsMin":2,"moveDelaySecondsMax":2})"}})
          .dump(),
      data, error))
      << error;
  std::vector<std::vector<MiniGamePlayerResult>> done;
  int ready = 0;
  GameRulesProvider provider(Vorl::Carrom::GameRulesTable());
  auto* container = static_cast<CarromGameContainer*>(entry->RequestNewSession(
      data, provider, [&](const auto& r) { done.push_back(r); }, [&] { ++ready; }, nullptr));
  ASSERT_NE(container, nullptr);
  ASSERT_TRUE(Until([&] { return ready == 1 && container->IsPlayersTurn(human); }));

  // The player places the striker and hits; the bot answers with a hit of its own.
  container->PlaceStriker(0.2f);
  container->HitStriker({0.05f, 0.9f}, human);
  ASSERT_TRUE(Until([&] { return container->rules().LastMoveNum() >= 1; }));
  ASSERT_TRUE(Until([&] { return container->rules().LastMoveNum() >= 2; }, 60 * 60)) << "the bot plays its turn";

  // An emoji comes back from the server; the app is paused for 5 s straight after, before it could
  // answer the server's delivery: the server lets the player go, the client reconnects and gets
  // the whole state again.
  bool emojiBack = false;
  container->OnPlayerEmoji.AddListener([&](const GameGuid&, const std::string&) { emojiBack = true; });
  int reconnects = 0, states = 0;
  container->onReconnect.AddListener([&](int) { ++reconnects; });
  container->rules().Protocol.SubscribeClient<StateGameMessage>([&](const StateGameMessage&) { ++states; });
  container->SendEmoji("smile");
  ASSERT_TRUE(Until([&] { return emojiBack; }));
  entry->SetEnabled(false);
  engine::Engine::Step(5 * 60);
  entry->SetEnabled(true);
  ASSERT_TRUE(Until([&] { return reconnects == 1 && container->isConnected(); }, 60 * 15));
  states = 0;
  ASSERT_TRUE(Until([&] { return states > 0 && ready == 2; }));
  EXPECT_TRUE(entry->State().IsReady());

  // The player concedes: the client's results, then the server's, and one report to the backend.
  container->Concede();
  ASSERT_TRUE(Until([&] { return done.size() == 2; }, 60 * 10));
  const auto& last = done[0];
  ASSERT_EQ(last.size(), 2u);
  EXPECT_TRUE(last[0].isConceded);
  EXPECT_FALSE(last[0].isWin);
  EXPECT_TRUE(last[1].isWin);
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/finish") == 1; }));
  const auto finish = backend.LastRequest("api/games_meta/finish")->Json();
  ASSERT_EQ(finish["result"].size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(finish["result"][i]["playerId"], last[i].playerId);
    EXPECT_EQ(finish["result"][i]["isWin"], last[i].isWin) << "the winners of the last state";
    EXPECT_EQ(done[1][i].isWin, last[i].isWin);
  }
  engine::Engine::Step(5 * 60);
  EXPECT_EQ(backend.RequestCount("api/games_meta/finish"), 1);
  EXPECT_EQ(done.size(), 2u);
}

}  // namespace
