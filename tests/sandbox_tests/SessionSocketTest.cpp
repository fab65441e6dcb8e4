/*
 * Runs the sandbox's session socket against the engine's real WebSocket client and checks both
 * ends: what the client receives and what the server recorded. Nothing arrives by itself; each
 * wait steps engine frames until a callback has set a flag or filled a list. One test covers
 * answers, pushes, silence and closing, the other a timed drop that turns new sockets away.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/net/WebSocket.h"
#include "sandbox/SessionSocket.h"
#include "support/TestSupport.h"

namespace {

class SessionSocketTest : public vorltest::EngineTest {};

TEST_F(SessionSocketTest, AnswersTheSessionMessagesAndPushesOnRequest) {
  sandbox::SessionSocket server;
  ASSERT_TRUE(server.Start());
  server.SetSession(77, "sid-77");
  engine::WebSocket ws(server.url());
  std::vector<nlohmann::json> got;
  bool open = false;
  ws.onOpen = [&] { open = true; };
  ws.onMessage = [&](const std::string& m) { got.push_back(nlohmann::json::parse(m)); };
  ws.Connect();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return open; }));
  ws.SendText(R"({"method":"session.start","id":"g-1","data":{}})");
  ws.SendText(R"({"method":"ping.send","id":"ping.send","data":{}})");
  // Both answers are awaited together, then read by position, so they must come back in the order
  // the messages were sent.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got[0]["id"], "g-1");
  EXPECT_EQ(got[0]["data"]["response"]["sid"], "sid-77");
  EXPECT_EQ(got[0]["data"]["response"]["userId"], 77);
  EXPECT_TRUE(got[1]["data"]["response"].contains("result"));

  server.Push("room.answered", R"({"answer":1})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return got.size() == 3; }));
  EXPECT_EQ(got[2]["method"], "room.answered");

  server.SetAnswering(false);
  ws.SendText(R"({"method":"ping.send","id":"ping.send","data":{}})");
  // The server still records a message it doesn't answer, so this waits for the third one to
  // arrive. The five frames after it leave time for an unwanted answer to show up.
  engine::Engine::StepUntil([&] { return server.received().size() == 3; });
  engine::Engine::Step(5);
  // Two answers and one push; the second ping added nothing.
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(server.receivedMethods(), (std::vector<std::string>{"session.start", "ping.send", "ping.send"}));

  bool closed = false;
  ws.onClose = [&](int, const std::string&) { closed = true; };
  server.CloseAll();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return closed; }));
}

// A drop closes the open socket and refuses new ones while it lasts; once over, they are taken.
TEST_F(SessionSocketTest, ADropClosesTheSocketsAndRefusesNewOnesWhileItLasts) {
  sandbox::SessionSocket server;
  ASSERT_TRUE(server.Start());
  // The callbacks capture this, so a Client must stay where it was built. They are set before
  // Connect so that no event is missed.
  struct Client {
    engine::WebSocket ws;
    bool open = false, closed = false;
    explicit Client(const std::string& url) : ws(url) {
      ws.onOpen = [this] { open = true; };
      ws.onClose = [this](int, const std::string&) { closed = true; };
      ws.Connect();
    }
  };
  Client first(server.url());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return first.open; }));
  ASSERT_EQ(server.connectionsAccepted(), 1);

  server.DropFor(60);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return first.closed; })) << "the open socket is closed";
  Client refused(server.url());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return refused.closed; })) << "a new one is closed at once";
  // A refused socket is not counted as accepted, so the number stays at the first client's 1.
  EXPECT_EQ(server.connectionsAccepted(), 1);
  EXPECT_EQ(server.openSockets(), 0);

  // Zero ends the drop at once, long before its 60 seconds are over.
  server.DropFor(0);
  Client taken(server.url());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return taken.open; }));
  engine::Engine::Step(5);
  EXPECT_FALSE(taken.closed);
  EXPECT_EQ(server.connectionsAccepted(), 2);
}

}  // namespace
