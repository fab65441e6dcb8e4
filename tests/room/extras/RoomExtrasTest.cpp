// The room extras against the sandbox: nudges locked by the server's clock, a received nudge
// acknowledged with a vibration, emoticons loaded, shown and slotted, a poll answered with its
// reward, the newbie gift sent at once, and the gift partners' promotion reset at each load.
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/UserProfileRecords.h"
#include "net/backend/ServerTime.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "notifications/InGameNotificationController.h"
#include "platform/Vibration.h"
#include "room/extras/EmoticonsController.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/GiftsController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "room/extras/ProfileGiftsService.h"
#include "room/extras/ShakeController.h"
#include "room/extras/ShakeService.h"
#include "room/extras/VoteService.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/GiftRoutes.h"
#include "sandbox/RoomExtrasRoutes.h"

namespace room_test {
namespace {

using namespace Vorl;

// Fixture for the smaller room features. Each test builds the service it needs as a local and
// reads in world what the sandbox's server received.
class RoomExtrasTest : public RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    // The sandbox's world is told which user the test plays before its routes go in.
    world.ownUserId = kMe;
    sandbox::InstallRoomExtrasRoutes(server, socket, world);
  }
  void TearDown() override {
    // Both modules that tests here switch on live in the shared configuration, so they are
    // disabled for the next test.
    Config::ModulesConfig::instance().DisableModules({"vote", "gifts_newbie_to_player"});
    RoomSandboxTest::TearDown();
  }
  // Waits until the sandbox has no request pending and returns false if that does not happen
  // within the limit of 300.
  bool Idle() { return Until([&] { return server.PendingCount() == 0; }, 300); }
  GameConfig* config = nullptr;
  sandbox::RoomExtrasWorld world;
};

TEST_F(RoomExtrasTest, NudgesAreLockedByTheServersClockAndAReceivedOneIsAcknowledged) {
  // The server's clock is years behind the device's: its unlock times must be read in its clock.
  Network::ServerTime::Initialize(world.now);
  // The controller is given the backend and initialized before the service that is built on it.
  ShakeController controller;
  controller.backendConnection = backend;
  controller.Initialize();
  ShakeService service;
  service.SetupDependencies(&controller);
  auto shake = std::make_shared<Config::ShakeConfig>();
  shake->isEnabled = true;
  shake->defaultCooldown = 30;
  // The modulo keeps the first value below 1,000,000,100, so the cast to int32_t cannot overflow.
  shake->activeCooldownList = {{5, static_cast<int32_t>(world.now % 1000000000 + 100)}, {5, 200}};
  service.Initialize(shake);
  ASSERT_TRUE(service.IsServiceAvailable());
  const uint64_t bot = BotAt(3), other = BotAt(4);
  ASSERT_TRUE(service.IsShakeAvailable(bot));
  int completed = 0;
  // The call returns as soon as the nudge is accepted for sending; the callback comes with the
  // server's answer. The checks that follow run before any step, so they see the lock the client
  // sets by itself.
  ASSERT_TRUE(service.TrySendShake(bot, [&] { ++completed; }));
  EXPECT_FALSE(service.IsShakeAvailable(other)) << "the own lock holds for everybody";
  // 30 is the default cooldown from above. The bound is a minimum because the server's clock may
  // have moved on since it was set to world.now.
  EXPECT_GE(service.GetShakeCooldownByUserId(other), world.now + 30);
  EXPECT_FALSE(service.TrySendShake(other, nullptr));
  ASSERT_TRUE(Until([&] { return completed == 1; }));
  // The server's answer sets the nudged player's own unlock time, in place of the client's 30 s.
  ASSERT_TRUE(Until([&] { return service.GetShakeCooldownByUserId(bot) == world.now + world.shakeCooldown; }));
  ASSERT_EQ(world.shakes.size(), 1u);
  EXPECT_EQ(world.shakes[0]["receiverId"], bot);
  // Past the own lock the other player may be nudged; the nudged one stays locked by the server.
  engine::Engine::Step(31 * 60, 1.0f / 60);
  EXPECT_TRUE(service.IsShakeAvailable(other));
  EXPECT_FALSE(service.IsShakeAvailable(bot));

  // A nudge from someone: acknowledged, and the device vibrates.
  const int vibrations = Platform::Vibration::requests();
  socket.Push("shake.received", nlohmann::json{{"sender", {{"userId", bot}, {"firstName", "Bo"}}}, {"isWard", false}}.dump());
  ASSERT_TRUE(Until([&] { return world.shakeAcks.size() == 1; }));
  EXPECT_EQ(world.shakeAcks[0]["senderId"], bot);
  EXPECT_EQ(Platform::Vibration::requests(), vibrations + 1);
  controller.Clear();
}

TEST_F(RoomExtrasTest, EmoticonsLoadOnceSaveTheirSlotsAndFollowTheServer) {
  EmoticonsController controller;
  controller.backendConnection = backend;
  controller.Initialize();
  EmoticonsService service;
  service.SetupDependencies(&controller);
  auto data = std::make_shared<Config::EmoticonsData>();
  data->isEnabled = true;
  // The data is enabled but the path is null, so the service stays off; the second Initialize with
  // a template turns it on.
  service.Initialize(data, nullptr);
  EXPECT_FALSE(service.IsEnabled()) << "no picture template, no emoticons";
  auto path = std::make_shared<Config::CommonPathTemplate>();
  path->urlTemplate = "https://content.example/emo/{resolution}/{id}.png";
  service.Initialize(data, path);
  ASSERT_TRUE(service.IsEnabled());
  int loaded = 0;
  // With a callback this loads the list; without one it returns what is loaded. Adding ok counts
  // successes alone, so a failed load leaves the wait unfinished.
  service.GetEmoticons([&](bool ok) { loaded += ok; });
  ASSERT_TRUE(Until([&] { return loaded == 1; }));
  ASSERT_EQ(service.GetEmoticons().size(), 3u);
  // No opening brace may remain, which means that both {resolution} and {id} were filled in.
  EXPECT_EQ(service.GetEmoticons()[1].url.find("{"), std::string::npos);
  service.GetEmoticons([&](bool ok) { loaded += ok; });
  // Checked without stepping: for a loaded list the callback runs within the call itself.
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(server.RequestCount("api/emoticons/get"), 1) << "a loaded list is not asked for again";

  bool failed = false, saved = false;
  // The model's fields used here are id, picture address, slot and availability: emoticon 2 goes
  // to slot 1 and emoticon 1 to slot 2, which the server receives as [2, 1].
  service.SaveEquippedEmoticons({EmoticonModel{2, "", 1, true}, EmoticonModel{1, "", 2, true}}, [&] { failed = true; },
                                [&] { saved = true; });
  ASSERT_TRUE(Until([&] { return saved || failed; }));
  ASSERT_TRUE(saved);
  EXPECT_EQ(world.slotsSaved.back()["emoticonIds"], nlohmann::json::array({2, 1}));
  // The list keeps its order and only the slots change: index 0 is emoticon 1, now in slot 2, and
  // emoticon 3, not in the saved set, has slot 0.
  EXPECT_EQ(service.GetEmoticons()[0].slotId, 2);
  EXPECT_EQ(service.GetEmoticons()[1].slotId, 1);
  EXPECT_EQ(service.GetEmoticons()[2].slotId, 0);
  // A locked one cannot go in a slot: the server refuses and the slots stay.
  saved = failed = false;
  // Slot 1 is held by emoticon 2. After the refusal it must still be there, so the local slots may
  // not change ahead of the server's consent.
  service.SaveEquippedEmoticons({EmoticonModel{3, "", 1, false}}, [&] { failed = true; }, [&] { saved = true; });
  ASSERT_TRUE(Until([&] { return saved || failed; }));
  EXPECT_TRUE(failed);
  EXPECT_EQ(service.GetEmoticons()[1].slotId, 1);
  // The server unlocks it; another player shows one.
  socket.Push("emoticon.update", R"({"id":3,"isAvailable":true})");
  // Index 2 is emoticon 3, the one that was refused above.
  ASSERT_TRUE(Until([&] { return service.GetEmoticons()[2].isAvailable; }));
  int shown = 0;
  service.onEmoticonShow.Add([&](uint64_t, int id, int) { shown = id; });
  // The push carries this room's id and another player's, as a show by someone else at the table.
  socket.Push("emoticon.show", nlohmann::json{{"id", 2}, {"userId", BotAt(3)}, {"roomId", room->roomId}}.dump());
  ASSERT_TRUE(Until([&] { return shown == 2; }));
  service.SendEmoticon(2);
  ASSERT_TRUE(Until([&] { return world.emoticonsShown.size() == 1; }));
  controller.Clear();
}

TEST_F(RoomExtrasTest, APollAnsweredCreditsItsRewardOnceAndADeclineRemovesIt) {
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"vote", true,
        {R"({"votingList":[{"id":1,"title":"Why?","answers":[{"id":"a","text":"Fun"}],"rewards":[{"id":1,"count":100}]},
                           {"id":1,"title":"Second"}]})"}}});
  VoteService service;
  service.SetupDependencies(nullptr, playerStats, backend);
  service.Initialize();
  ASSERT_TRUE(service.isEnabled());
  // Both polls carry the id 1 on purpose, so that the test can tell removing one poll from
  // removing all polls with that id.
  ASSERT_EQ(service.voteModels().size(), 2u);
  // The client's and the sandbox's balances start equal at 1000, so both must read 1100 after the
  // reward of 100; a double credit would give 1200.
  playerStats->money().SetLocal(1000);
  sandbox::Answer::SetStatusMoney(1000);
  const uint64_t coins = playerStats->money().value();
  bool done = false;
  service.SendVoteAnswer(Config::VoteTypeEnum::FirstPurchase, "a", "", [&] { done = true; }, nullptr);
  // Idle is evaluated only once done is set. The extra frames after it let a second, late credit
  // show before the balance is compared.
  ASSERT_TRUE(Until([&] { return done && Idle(); }));
  engine::Engine::Step(5);
  EXPECT_EQ(playerStats->money().value(), coins + 100) << "credited once";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(coins + 100));
  // Answering took away the first poll alone; "Second" remains although its id is the same, and
  // the decline below then removes it.
  ASSERT_EQ(service.voteModels().size(), 1u);
  EXPECT_EQ(service.voteModels()[0].title, "Second");
  ASSERT_EQ(world.answers.size(), 1u);
  EXPECT_EQ(world.answers[0]["answerId"], "a");
  service.SendDecline(Config::VoteTypeEnum::FirstPurchase);
  ASSERT_TRUE(Until([&] { return service.voteModels().empty(); }));
  EXPECT_EQ(playerStats->money().value(), coins + 100) << "a decline credits nothing";
}

TEST_F(RoomExtrasTest, TheGiftPartnersPromotionStartsAfreshAtEachOptionsLoad) {
  ProfileGiftsService service;
  service.Initialize(true);
  const uint64_t bot = BotAt(3);
  Network::Events::GiftsReceived gift;
  gift.senderId = kMe;
  // The bot stands twice and the player's own id once, so one profile must be left of three
  // receivers.
  gift.receivers = {GiftReceiver{bot, {}}, GiftReceiver{kMe, {}}, GiftReceiver{bot, {}}};
  service.OnGiftsReceived(gift);
  EXPECT_EQ(service.profiles(), std::vector<uint64_t>{bot}) << "each receiver once, never the own id";
  auto partner = std::make_shared<Profile>();
  partner->userId = bot;
  // The partner gets the opposite gender to the player's, whichever the sandbox's profile has, so
  // the test does not depend on that profile.
  partner->gender = playerStats->profile().gender == Gender::Male ? Gender::Female : Gender::Male;
  service.CheckOpenProfileScreen(partner->readOnly());
  EXPECT_TRUE(service.isNeedShowDialog());
  // The next options load: the last period's flag must not fire without a partner.
  service.Initialize(true);
  // The flag was true just before, so the second Initialize must have reset it.
  EXPECT_FALSE(service.isNeedShowDialog());
  service.Clear();
}

TEST_F(RoomExtrasTest, TheNewbieGiftIsOfferedBelowTheVorlLimitAndSentAtOnce) {
  // The room is entered first, because the controller is wired to it and the gift goes to one of
  // its players.
  auto entry = Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); });
  ASSERT_TRUE(entry->isSuccess()) << entry->error();
  Config::Gift gift;
  gift.giftId = 7;
  gift.cost = 10;
  // Gift 7 costs 10 in the client's configuration and in the sandbox's world alike, so the
  // client's own deduction and the server's agree.
  config->gifts = std::make_shared<Config::Gifts>(std::vector<Config::Gift>{gift}, std::vector<Config::GenderGiftGroupsConfig>{});
  sandbox::GiftWorld gifts;
  gifts.costById[7] = 10;
  sandbox::InstallGiftRoutes(server, gifts, *table);
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"gifts_newbie_to_player", true, {R"({"gifts":[7],"exp_group":2,"blink_delay":3,"vorl_limit":5})"}}});
  GiftsController sender;
  sender.SetupDependencies(backend, playerStats, nullptr);
  auto* newbie = engine::SceneObject::Create("Newbie")->MakeComponent<GiftsNewbieToPlayerController>();
  newbie->SetupDependencies(&sender, room);
  // The module is already on here, so it is the missing Initialize that keeps the gifts inactive.
  EXPECT_FALSE(newbie->IsGiftsActive()) << "nothing before the room shows";
  newbie->Initialize({});
  EXPECT_TRUE(newbie->isBlinking());
  // The value 2 of exp_group in the module's JSON selects this type.
  EXPECT_EQ(newbie->GetExpType(), GiftsNewbieToPlayerExp::immediateGift);
  struct Row {
    uint64_t vorles;
    bool tutorial;
    bool active;
  };
  // The limit of 5 is exclusive: 4 is active and 5 is not. The last row is well below it, so there
  // the tutorial alone turns the gifts off.
  for (const Row& row : {Row{4, false, true}, Row{5, false, false}, Row{0, true, false}}) {
    playerStats->profile().vorlesCount = row.vorles;
    room->isTutorial = row.tutorial;
    EXPECT_EQ(newbie->IsGiftsActive(), row.active) << row.vorles << " vorls, tutorial " << row.tutorial;
  }
  // The last row left the tutorial on; it has to be off again, or the gifts would be inactive for
  // the send below.
  room->isTutorial = false;
  playerStats->money().SetLocal(100);
  sandbox::Answer::SetStatusMoney(100);
  // Gift 7 is the only one in the module's list, so the random choice has one possible result and
  // the checks can name it.
  newbie->SendRandomGift(room->FindUserPlayer(BotAt(3))->profile->readOnly());
  // Checked without stepping: 100 - 10 = 90 is taken at the moment of sending, before the server
  // has answered.
  EXPECT_EQ(playerStats->money().value(), 90u);
  // Waits for the server to accept the gift and for its requests to finish, so nothing is still
  // under way when the controllers are reset.
  ASSERT_TRUE(Until([&] { return gifts.accepted.size() == 1 && Idle(); }));
  EXPECT_EQ(gifts.accepted[0]["receivers"][0]["gifts"][0]["giftId"], 7);
  EXPECT_EQ(gifts.accepted[0]["receivers"][0]["receiverId"], BotAt(3));
  newbie->Reset();
  EXPECT_FALSE(newbie->isBlinking());
  sender.Clear();
}

}  // namespace
}  // namespace room_test
