// The lobby's lasting notices in the app as main builds it, against the sandbox: the event in the
// options switches its notices on, and event currency the server grants brings its prize notice.
#include <algorithm>
#include <string>
#include <vector>

#include "app/room/TableTestSupport.h"
#include "notifications/LazyNotificationController.h"
#include "progress/events/EventContestController.h"
#include "sandbox/OptionsWorld.h"

namespace startup_test {
namespace {

class LobbyNoticesEndToEndTest : public TableStartupTest {
 protected:
  // The world's event, ending `endsIn` seconds after the server's time, with a box of 30.
  void UseEvent(uint64_t endsIn) {
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    for (auto& module : snapshot["modules"])
      if (module["type"] == "event_contest") {
        module["parameters"]["endTime"] = world.options.serverTime + endsIn;
        module["parameters"]["eventBoxes"] = {{{"type", 1}, {"cost", {{"id", 63}, {"count", 30}}}}};
      }
    sandbox::SetOptionsSnapshot(server, snapshot);
  }
  Vorl::LazyNotificationController* Notices() const { return initializer->game().lazyNotificationController.get(); }
  Vorl::EventContestController* Event() const { return initializer->game().eventContestController.get(); }
  // The listed notices' types, without their common prefix.
  std::vector<std::string> Listed() const {
    std::vector<std::string> types;
    for (const Vorl::LazyNotification& n : Notices()->lazyNotifications()) types.push_back(n.type.substr(std::string("LazyNotificationProvider").size()));
    return types;
  }
  bool IsListed(const std::string& type) const {
    const auto listed = Listed();
    return std::find(listed.begin(), listed.end(), type) != listed.end();
  }
  // In the lobby with the real options loaded (a new player's start-up shows the lobby first).
  bool AtLobby() const {
    return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && !initializer->optionsLoadedSync()->keepWaiting();
  }
};

TEST_F(LobbyNoticesEndToEndTest, TheOptionsEventListsItsNoticesAndGrantedCurrencyItsPrize) {
  UseEvent(30 * 3600);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 1800)) << "no lobby";
  ASSERT_TRUE(Event()->isEnabled());
  EXPECT_NEAR(static_cast<double>(Event()->GetLeftTimer()), 30 * 3600, 120) << "the end is read on the server's clock";
  ASSERT_TRUE(StepUntil([&] { return IsListed("EventNew") && IsListed("EventEndsSoon"); }, 60 * 12)) << ::testing::PrintToString(Listed());
  EXPECT_FALSE(IsListed("EventPrize")) << "no currency yet";
  EXPECT_TRUE(Notices()->hasNew());
  for (const Vorl::LazyNotification& n : Notices()->lazyNotifications()) {
    if (n.type == "LazyNotificationProviderEventNew") {
      EXPECT_NE(n.localizedText.find("Winter contest"), std::string::npos) << n.localizedText;
    }
  }

  // The server grants event currency: enough for the box.
  socket.Push("eventContest.addResource", R"({"product":{"id":63,"count":40}})");
  ASSERT_TRUE(StepUntil([&] { return IsListed("EventPrize"); }, 120)) << ::testing::PrintToString(Listed());
  EXPECT_EQ(Event()->currentCurrency(), 40u);
  // Currency of another type is refused by the event and takes nothing away.
  socket.Push("eventContest.addResource", R"({"product":{"id":1,"count":5}})");
  Step(30);
  EXPECT_EQ(Event()->currentCurrency(), 40u);
}

TEST_F(LobbyNoticesEndToEndTest, AnEventThatEndedListsNothing) {
  UseEvent(0);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 1800)) << "no lobby";
  Step(60 * 11);
  EXPECT_EQ(Event()->GetLeftTimer(), 0u);
  EXPECT_FALSE(IsListed("EventNew") || IsListed("EventEndsSoon")) << ::testing::PrintToString(Listed());
}

}  // namespace
}  // namespace startup_test
