// The world's news come minutes apart in a run; a run that needs one now asks the sandbox for it
// and gets each kind in turn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "sandbox/NotificationWorld.h"
#include "sandbox/SessionSocket.h"
#include "sandbox_tests/SandboxFetchTest.h"

namespace {

class NotificationFeedTest : public vorltest::SandboxFetchTest {};

TEST_F(NotificationFeedTest, AskingForTheNextNewsPushesEachKindInTurn) {
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  auto world = sandbox::NotificationWorld::Generate(4242, server.baseUrl());
  sandbox::NotificationFeed feed(socket, world);
  feed.InstallRoutes(server);
  std::set<std::string> kinds;
  for (int i = 0; i < 6; ++i) {
    auto answer = Fetch("sandbox/news/next");
    ASSERT_EQ(answer->result(), engine::WebRequest::Result::Success);
    const auto body = nlohmann::json::parse(answer->text());
    kinds.insert(body["response"].value("pushed", std::string()));
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"messenger.receive_message", "room.newMultipleGifts", "mentors.online_mentor",
                                          "datingGoals.newLevel", "stickers.received", "datingGoals.newReward"}));
}

}  // namespace
