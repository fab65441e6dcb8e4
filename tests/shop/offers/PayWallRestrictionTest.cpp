// The pay wall against the sandbox on the stepped clock: one set of countdowns however often the
// options load, the room cycle of wait, start and restriction, a bought restriction, held
// messages from the start answer.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::PopupsConfig;
using Vorl::Config::RestrictionConfig;

// Runs the pay wall against a sandbox server that counts the starts it is asked for. It begins
// without a store, which holds back the message start; a test that needs a store adds one and sets
// the dependencies again.
class PayWallRestrictionTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    world = std::make_shared<sandbox::RestrictionWorld>();
    server = std::make_unique<sandbox::Sandbox>();
    sandbox::InstallRestrictionRoutes(*server, world);
    ASSERT_TRUE(server->Start());
    backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server->baseUrl());
    payWall.SetupDependencies(backend);
    // The popups record gives the restriction's length, 30 s, for a room record that names no
    // remaining time of its own.
    configtest::SetModule(std::make_shared<PopupsConfig>(configtest::Read<PopupsConfig>(R"({"restriction_room":{"restrictionPeriod":30}})")));
  }
  void TearDown() override {
    // The pay wall may hold a raw pointer to the payments, so it is cleared before they are
    // destroyed; the server stops only after both.
    payWall.Clear();
    payments.reset();
    paytest::ForgetStore();
    configtest::ResetModules();
    server->Stop();
    VorlUITest::TearDown();
  }
  // Stands for one options load: the record is stored first, because Initialize reads it from the
  // module.
  void Options(const std::string& restriction, bool enabled = true) {
    configtest::SetModule(std::make_shared<RestrictionConfig>(configtest::Read<RestrictionConfig>(restriction)), enabled);
    payWall.Initialize();
  }
  // Takes fractions of a second: 2.5 s are 150 steps.
  void Run(double seconds) { Step(static_cast<int>(seconds * 60)); }
  size_t Shown(const std::string& dialog) const { return static_cast<size_t>(std::count(released.begin(), released.end(), dialog)); }

  Vorl::GameConfig* config = nullptr;
  std::shared_ptr<sandbox::RestrictionWorld> world;
  std::unique_ptr<sandbox::Sandbox> server;
  Vorl::Network::BackendConnection* backend = nullptr;
  std::unique_ptr<Vorl::MobilePayments> payments;
  Vorl::PayWallRestrictionController payWall;
};

// The room's wait is 10 s and the message's 5 s. The second load comes 3 s after the first, so
// each leftover countdown of the first load would end 3 s early and show in the number of starts.
TEST_F(PayWallRestrictionTest, ARepeatedOptionsLoadRunsOneRoomCycleOfWaitStartAndRestriction) {
  const char* record = R"({"room":{"isEnabled":true,"secondsLeftToShowPopup":10},"message":{"isEnabled":true,"secondsLeftToShowPopup":5}})";
  Options(record);
  Run(3);
  Options(record);
  EXPECT_EQ(payWall.runningCountdowns(), 2u) << "the room cycle and the message countdown, once each";
  EXPECT_FALSE(payWall.TryToShowRoomRestrictionPopup()) << "no restriction before the wait has run out";
  // 11 s after the first load but 8 s after the second: a wait left from the first would have made
  // its start by now.
  Run(8);
  EXPECT_EQ(world->starts, 0) << "the second load's wait starts from its own 10 s, counted once a second";
  Run(2.5);
  // The wait is over after 10.5 s, but the rooms lock only once the server has answered, hence the
  // further steps.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return payWall.isRoomRestrictionActive; }, 300));
  EXPECT_EQ(world->starts, 1) << "the message start waits for the store";
  EXPECT_TRUE(payWall.TryToShowRoomRestrictionPopup());
  // Gives the dialog its frames to open before the released ones are counted.
  Step(2);
  ASSERT_EQ(Shown("PayWallRoomRestrictionDialog"), 1u);
  const float* left = ParameterAt<float>(released.size() - 1);
  ASSERT_TRUE(left);
  EXPECT_NEAR(*left, 30, 2) << "the restriction period from the popups";

  payWall.BuyRestriction();
  EXPECT_FALSE(payWall.TryToShowRoomRestrictionPopup()) << "a bought restriction opens the rooms";
  // One second more than the 30 s period, so the bought restriction has run out and the next wait
  // has begun.
  Run(31);
  EXPECT_EQ(payWall.secondsLeftToHideRestriction, 0);
  Run(10);
  EXPECT_EQ(world->starts, 2) << "the next wait ends in the next start";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return payWall.isRoomRestrictionActive; }, 300)) << "whose answer locks the rooms again";
  EXPECT_TRUE(payWall.TryToShowRoomRestrictionPopup());
}

// The room's wait of 600 s is never reached in this test, so every start counted here comes from
// the message countdown.
TEST_F(PayWallRestrictionTest, LockedRoomsHeldMessagesAndASwitchedOffModule) {
  const char* record = R"({"room":{"isEnabled":true,"secondsLeftToShowPopup":600,"secondLeftToHideRestriction":90},
                           "message":{"isEnabled":true,"secondsLeftToShowPopup":2}})";
  // A restriction already running at the load locks the rooms at once, for the time it has left;
  // the message start waits for the store.
  Options(record);
  EXPECT_TRUE(payWall.TryToShowRoomRestrictionPopup());
  Step(2);
  ASSERT_TRUE(ParameterAt<float>(0));
  EXPECT_NEAR(*ParameterAt<float>(0), 90, 1);
  // The message countdown of 2 s has long run out; without a store its start is held back, not
  // sent.
  Run(5);
  EXPECT_EQ(world->starts, 0) << "no store yet";

  paytest::UseStore();
  payments = std::make_unique<Vorl::MobilePayments>();
  payments->SetupDependencies(backend);
  ASSERT_TRUE(paytest::InitializeStore(*payments, {"coins.100"}));
  payWall.SetupDependencies(backend, payments.get());
  struct Case {
    const char* name;
    std::vector<std::string> photos;
    size_t messagesShown;
  };
  for (const Case& c : {Case{"an empty list holds nothing", {}, 0}, Case{"held messages open their dialog", {"https://cdn.example/p1.jpg"}, 1}}) {
    SCOPED_TRACE(c.name);
    // The fixture gathers released dialogs over the whole test, so they are emptied to count this
    // case alone.
    released.clear();
    parameters.clear();
    world->heldPhotos = c.photos;
    const int starts = world->starts;
    Options(record);
    Run(3);
    // The server counts a start before its answer is taken in, so the wait asks for both the count
    // and the response.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return world->starts == starts + 1 && payWall.response; }, 300));
    Step(2);
    EXPECT_EQ(Shown("PayWallMesageRestrictionDialog"), c.messagesShown);
    // Dropped so that the next case waits for its own answer and not for this one.
    payWall.response.reset();
  }
  // A later load without the module leaves every room open and runs nothing.
  Options(record, false);
  EXPECT_FALSE(payWall.TryToShowRoomRestrictionPopup());
  EXPECT_FALSE(payWall.TryToShowMessageRestrictionPopup());
  EXPECT_EQ(payWall.runningCountdowns(), 0u);
}

}  // namespace
}  // namespace vorltest
