/*
 * Follows a socket message through BackendEventDispatch: its method name selects a registered
 * event type, its data is read into that record, and the listeners of the type are called.
 * Listeners are added through static functions and not through the dispatcher object, so the
 * fixture clears them before and after each test. Event names and hooks are set on the fixture's
 * own dispatcher, and the hooks collect statistics and errors for the checks. Further tests cover
 * holding and replaying events, changes to the listeners during a delivery, channel snapshots and
 * failures during maintenance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/backend/BackendEventDispatch.h"
#include "support/TestSupport.h"
#include "core/mapping/RecordImpl.h"

namespace dispatch_test {
using Vorl::Network::IEvent;

// userId starts at 7 and not 0, so a null in the message that leaves the field alone can be told
// from one that zeroes it.
struct Answered : IEvent {
  static constexpr const char* kMethodName = "room.answered";
  uint64_t userId = 7;
  int answer = 0;
  int fromHook = 0;
  // simdjson's get() returns an error code that is zero on success, so the negation means "read".
  // Without an integer "answer" fromHook stays 0; with 2 it becomes 20.
  void OnDeserialized(simdjson::dom::element data) override {
    int64_t v = 0;
    if (!data["answer"].get(v)) fromHook = static_cast<int>(v) * 10;
  }
};
// fromHook is not among the mapped fields, so a value in it can come only from OnDeserialized.
VORL_RECORD_DERIVED(Answered, IEvent, VORL_FIELD(userId), VORL_FIELD(answer))

struct Gift : IEvent {
  int giftId = 0;
};
VORL_RECORD_DERIVED(Gift, IEvent, VORL_FIELD(giftId))

struct Snapshot {
  int round = 0;
};
VORL_RECORD(Snapshot, VORL_FIELD(round))

VORL_RECORD_IMPL(Answered, Gift, Snapshot)

}  // namespace dispatch_test

using namespace dispatch_test;
using Vorl::Network::BackendEventDispatch;

namespace {

class DispatchTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BackendEventDispatch::ClearAllListenersForTests();
    // Each sample is kept as method and place joined by a colon, such as "nope:1"; the number
    // passed along is ignored. Capturing this is fine because the dispatcher is a member of the
    // same fixture.
    dispatch.hooks().sampledStatistic = [this](const std::string& m, const std::string& place, double) {
      samples.push_back(m + ":" + place);
    };
    dispatch.hooks().socketError = [this](const std::string& e) { socketErrors.push_back(e); };
    dispatch.hooks().sendError = [this](const std::string& k, const std::string&) { errorKeys.push_back(k); };
    // The name given here is what the "method" of a message is matched against.
    dispatch.RegisterEvent<Answered>("room.answered");
    dispatch.RegisterEvent<Gift>("gift.sent");
  }
  void TearDown() override {
    BackendEventDispatch::ClearAllListenersForTests();
    EngineTest::TearDown();
  }
  BackendEventDispatch dispatch;
  std::vector<std::string> samples, socketErrors, errorKeys, calls;
};

TEST_F(DispatchTest, DeliversInRegistrationOrderWithHookAndIgnoredNulls) {
  BackendEventDispatch::AddEventsListener<Answered>([&](const Answered& a) {
    calls.push_back("first:" + std::to_string(a.answer) + ":" + std::to_string(a.fromHook) + ":" + std::to_string(a.userId));
  });
  BackendEventDispatch::AddEventsListener<Answered>([&](const Answered&) { calls.push_back("second"); });
  dispatch.OnSocketsRecieved(R"({"version":1,"id":"x","method":"room.answered","data":{"answer":2,"userId":null}})");
  // Traced for the first listener: answer 2 from the data, 2 * 10 from the hook, and userId still
  // 7 because the message had null.
  EXPECT_EQ(calls, (std::vector<std::string>{"first:2:20:7", "second"}));
  // One message gives one sample, however many listeners it reaches.
  EXPECT_EQ(samples, (std::vector<std::string>{"room.answered:0"}));
}

TEST_F(DispatchTest, MessagesThatProduceNoEvent) {
  struct Case {
    const char* label;
    const char* message;
    // Place 0 stands for a delivered message (see the test above), 1 for an unknown method and 2
    // for an error frame; the rows without a sample never get that far.
    const char* sample;         // expected sampled place, or "" for none
    const char* socketError;    // expected failure text fragment, or "" for none
  };
  for (auto c : {Case{"no data", R"({"method":"room.answered"})", "", ""},
                 Case{"unknown method", R"({"method":"nope","data":{}})", "nope:1", ""},
                 Case{"error frame", R"({"method":"room.answered","error":{"code":5},"data":{}})", "room.answered:2",
                      "Error in message: {\"code\":5}"},
                 Case{"not json", "{oops", "", "Invalid JSON"},
                 Case{"wrong type", R"({"method":"room.answered","data":{"answer":[1]}})", "", "'answer': expected integer"}}) {
    samples.clear();
    socketErrors.clear();
    calls.clear();
    // Listeners outlast a pass of the loop, so without this each row would add one more.
    BackendEventDispatch::ClearAllListenersForTests();
    BackendEventDispatch::AddEventsListener<Answered>([&](const Answered&) { calls.push_back("called"); });
    dispatch.OnSocketsRecieved(c.message);
    EXPECT_TRUE(calls.empty()) << c.label;
    EXPECT_EQ(samples.empty() ? std::string() : samples.front(), c.sample) << c.label;
    // Tests the first character, so an empty string means that no error is expected.
    if (*c.socketError) {
      // ASSERT, because the next line indexes the vector.
      ASSERT_EQ(socketErrors.size(), 1u) << c.label;
      EXPECT_NE(socketErrors[0].find(c.socketError), std::string::npos) << c.label << ": " << socketErrors[0];
    } else {
      EXPECT_TRUE(socketErrors.empty()) << c.label;
    }
  }
}

TEST_F(DispatchTest, HeldEventsReplayInArrivalOrderAndAThrowingListenerDoesNotKeepHolding) {
  BackendEventDispatch::AddEventsListener<Answered>([&](const Answered& a) {
    // Only the middle of the three events throws, so "answer3" in the result shows that the replay
    // went on after the exception.
    if (a.answer == 2) throw std::runtime_error("listener broke");
    calls.push_back("answer" + std::to_string(a.answer));
  });
  dispatch.SetWaitingFullDataLoading(true);
  for (int i = 1; i <= 3; ++i)
    dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{"answer":)" + std::to_string(i) + "}}");
  dispatch.OnSocketsRecieved(R"({"method":"gift.sent","data":{"giftId":1}})");  // no listener: dropped
  EXPECT_TRUE(calls.empty());
  // The gift is not counted: whether anyone listens is decided when an event arrives, not when it
  // is replayed.
  EXPECT_EQ(dispatch.HeldCount(), 3u);
  // Added after the gift arrived, so a "gift" among the calls would mean the event had been held
  // after all.
  BackendEventDispatch::AddEventsListener<Gift>([&](const Gift&) { calls.push_back("gift"); });
  dispatch.ProcessDelayedEvents();
  EXPECT_EQ(calls, (std::vector<std::string>{"answer1", "answer3"}));
  // The replay itself ends the holding, even though a listener threw; otherwise the next message
  // would be held and not delivered at once.
  EXPECT_FALSE(dispatch.isWaitingFullDataLoading());
  EXPECT_EQ(dispatch.HeldCount(), 0u);
  dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{"answer":4}})");
  EXPECT_EQ(calls.back(), "answer4");
}

// Gives the listeners an object and a member function as their target, which can be compared; a
// lambda inside std::function cannot.
struct Counter {
  int n = 0;
  void On(const Answered&) { ++n; }
};

TEST_F(DispatchTest, RemovingAHandlerRegisteredTwiceRemovesBoth) {
  Counter counter;
  BackendEventDispatch::Listener<Answered> handler(&counter, &Counter::On);
  BackendEventDispatch::AddEventsListener<Answered>(handler);
  BackendEventDispatch::AddEventsListener<Answered>(handler);
  dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{}})");
  EXPECT_EQ(counter.n, 2);
  // A newly built Listener is passed, so the match goes by object and method and not by the
  // instance that was registered. One call takes out both registrations, and the count stays at 2.
  BackendEventDispatch::RemoveListener<Answered>(BackendEventDispatch::Listener<Answered>(&counter, &Counter::On));
  dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{}})");
  EXPECT_EQ(counter.n, 2);
}

TEST_F(DispatchTest, AListenerRemovedByAnEarlierOneDuringADeliveryIsNotCalled) {
  // The first listener ends the second's owner (as a logout or a screen change does): the owner
  // removes its listener and is gone before the delivery reaches it. Held events replay the same way.
  auto owner = std::make_unique<Counter>();
  // Holds a plain pointer to the owner, so calling it after owner.reset() would use freed memory.
  BackendEventDispatch::Listener<Answered> ownerHandler(owner.get(), &Counter::On);
  BackendEventDispatch::AddEventsListener<Answered>([&](const Answered&) {
    calls.push_back("first");
    if (!owner) return;
    BackendEventDispatch::RemoveListener<Answered>(ownerHandler);
    owner.reset();
  });
  BackendEventDispatch::AddEventsListener<Answered>(ownerHandler);
  BackendEventDispatch::AddEventsListener<Answered>([&](const Answered&) { calls.push_back("third"); });
  dispatch.SetWaitingFullDataLoading(true);
  dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{}})");
  dispatch.ProcessDelayedEvents();
  // "third" must still be called: removing the second listener in the middle of a delivery may not
  // make the loop skip the one behind it.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(owner, nullptr);

  // A listener added during a delivery hears the next one, not this one.
  calls.clear();
  BackendEventDispatch::ClearAllListenersForTests();
  BackendEventDispatch::AddEventsListener<Answered>([&](const Answered&) {
    calls.push_back("adder");
    // True only in the first delivery, when "adder" is the single entry. The second delivery
    // pushes another "adder" and then reaches the added listener, which gives the three calls
    // expected below.
    if (calls.size() == 1) BackendEventDispatch::AddEventsListener<Answered>([&](const Answered&) { calls.push_back("added"); });
  });
  dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{}})");
  dispatch.OnSocketsRecieved(R"({"method":"room.answered","data":{}})");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "added"}));
}

TEST_F(DispatchTest, ChannelSnapshotsGoToTheirListenersOrLogTheMissingType) {
  vorltest::LogCapture log;
  dispatch.RegisterChannelDataType<Snapshot>("tod");
  dispatch.DeliverChannelSnapshot("tod", R"({"round":3})");
  // The text is matched letter for letter and contains the full type name, so renaming Snapshot or
  // its namespace changes what is expected here.
  EXPECT_TRUE(log.Contains("Can't find datatypedispatch_test::Snapshot in _eventChannelListeners"));
  int round = 0;
  BackendEventDispatch::AddChannelEventsListener<Snapshot>([&](const Snapshot& s) { round = s.round; });
  dispatch.DeliverChannelSnapshot("tod", R"({"round":3})");
  EXPECT_EQ(round, 3);
  EXPECT_FALSE(dispatch.GetChannelDataByType("tod").empty());
  // This channel name was not registered, so the lookup gives an empty result and no error.
  EXPECT_TRUE(dispatch.GetChannelDataByType("spyGame").empty());
}

TEST_F(DispatchTest, FailureDuringMaintenanceDisconnectsInstead) {
  bool disconnected = false;
  // With this hook returning true, a message that cannot be read leads to the disconnect hook and
  // no longer to socketError.
  dispatch.hooks().isMaintenance = [] { return true; };
  dispatch.hooks().disconnect = [&] { disconnected = true; };
  dispatch.OnSocketsRecieved("{bad");
  EXPECT_TRUE(disconnected);
  EXPECT_TRUE(socketErrors.empty());
}

}  // namespace
