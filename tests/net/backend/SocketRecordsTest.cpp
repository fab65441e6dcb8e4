// The push events that answer the client's socket messages.
#include <gtest/gtest.h>

#include "net/backend/SocketRecords.h"
#include "net/records/PushEventTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using eventtest::ReadEvent;
using eventtest::Row;

namespace {

// Each row reads the first JSON and checks the written record against the second. The second may
// list just some of the keys: the "no status" row expects only the null status, although a
// response was read as well. Ids given as text come back as numbers, so "77" is written as 77.
TEST(SocketRecords, AnswersReadAndWriteBackUnderTheirWireKeys) {
  eventtest::RunRows({
      Row<SessionStart>("session id travels as sid; ids as text are read",
                        R"({"response":{"sid":"abc","userId":"77"},"status":{"roomId":3,"money":10,"state":2,
                            "super_vip":true}})",
                        R"({"response":{"sid":"abc","userId":77},"status":{"roomId":3,"money":10,"state":2,
                            "super_vip":true}})"),
      Row<SessionStart>("no status", R"({"response":{"sid":"abc"}})", R"({"status":null})"),
      Row<Ping>("sales kept whole under result; maintenance",
                R"({"response":{"result":{"magicbox":[],"x2_league":30}},"maintenance":{"seconds":120}})",
                R"({"response":{"result":{"magicbox":[],"x2_league":30}},"maintenance":{"seconds":120}})"),
      Row<Ping>("an echo without maintenance", R"({"response":{"result":{}}})", R"({"maintenance":null})"),
      Row<ChannelSubscribe>("snapshot kind and text",
                            R"({"response":{"type":"tod","contextData":"{\"stageId\":1}"}})",
                            R"({"response":{"type":"tod","contextData":"{\"stageId\":1}"}})"),
      Row<RoomChange>("error answer", R"({"response":{"success":false,"error":"room_full"}})",
                      R"({"response":{"success":false,"error":"room_full"}})"),
      Row<RoomExit>("bool result", R"({"response":{"result":true}})", R"({"response":{"result":true}})"),
  });
}

// A null leaves a text empty and a number at 0, and a null for a nested record leaves that record
// unset.
TEST(SocketRecords, NullsInAnswersKeepDefaults) {
  auto start = ReadEvent<SessionStart>(R"({"response":{"sid":null,"userId":null},"status":null})");
  ASSERT_TRUE(start);
  // The response object itself was sent, so it exists even though both of its members are null.
  ASSERT_TRUE(start->response);
  EXPECT_EQ(start->response->sessionId, "");
  EXPECT_EQ(start->response->userId, 0u);
  EXPECT_FALSE(start->status);

  // An empty object still yields an event, only without its response, so code that handles the
  // event has to test the response before using it.
  auto subscribe = ReadEvent<ChannelSubscribe>(R"({})");
  ASSERT_TRUE(subscribe);
  EXPECT_FALSE(subscribe->response);
}

}  // namespace
