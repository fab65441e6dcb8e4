// The clan pushes reach the clan controller once each, and never a controller that is gone.
#include <gtest/gtest.h>

#include "net/backend/BackendEventDispatch.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "progress/leagues/ClansController.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::Network::BackendEventDispatch;
using Vorl::Network::Events::ClanJoinReceived;

// The fixture turns socket text into clan events. The controllers are never handed this
// dispatcher, so a test sees only what reaches them through their own subscription.
class ClansControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The dispatcher finds the event's type by its method name, so this has to come before the
    // first Join.
    dispatch.RegisterEvent<ClanJoinReceived>(ClanJoinReceived::kMethodName);
  }
  // The closing text ends three objects: the user, the data and the whole message.
  void Join(uint64_t userId) {
    dispatch.OnSocketsRecieved(R"({"version":1,"id":"j","method":"clan_join","data":{"user":{"userId":)" +
                               std::to_string(userId) + "}}}");
  }
  BackendEventDispatch dispatch;
};

TEST_F(ClansControllerTest, ASecondSetUpListensOnceAndADestroyedControllerHearsNothing) {
  // It lives outside the inner block because the first controller's handler captures it by
  // reference.
  std::vector<uint64_t> joined;
  {
    Vorl::ClansController first;
    first.SetupDependencies(nullptr);
    // The repeated call is the point of the test: if it subscribed again, one push would leave {5,
    // 5}.
    first.SetupDependencies(nullptr);
    first.onUserJoinReceived += [&](std::shared_ptr<Vorl::ShortProfile> user) { joined.push_back(user ? user->userId : 0); };
    Join(5);
    EXPECT_EQ(joined, std::vector<uint64_t>{5}) << "one delivery per push";
  }
  // Cleared so that the last check counts only the second push, which must arrive once, through
  // the second controller alone.
  joined.clear();
  Vorl::ClansController second;
  second.SetupDependencies(nullptr);
  second.onUserJoinReceived += [&](std::shared_ptr<Vorl::ShortProfile> user) { joined.push_back(user ? user->userId : 0); };
  Join(6);
  EXPECT_EQ(joined, std::vector<uint64_t>{6});
}

}  // namespace
}  // namespace vorltest::progress
