// The medals controller against the sandbox's medals on real sockets and the stepped clock: slots
// in the configuration's order with the VIP unlock, slot changes sent from a copy with only the
// server's answer applied, the empty-slot check by what a slot can hold, and the medal push with
// its one profile reload at a time.
#include <set>
#include <sstream>

#include "engine/ui/RectTransform.h"
#include "ui/widgets/RemoteRawImage.h"
#include "app/Game.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/VipLevelSource.h"
#include "net/records/Profile.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/AchievementsUpdateService.h"
#include "room/game/RoomSandboxSupport.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "sandbox/MedalsRoutes.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "ui/framework/UIManager.h"

namespace medals_controller_test {
namespace {

using namespace Vorl;
using nlohmann::json;
using State = AchievementMedalSlotData::SlotState;

// The VIP level as the VIP controller reports it.
struct VipLevelStandIn : IVipLevelSource {
  // Tests write this directly to set a starting level without telling anyone; Rise is for a change
  // the controller must hear about.
  int level = 0;
  Utils::Event<> updated;
  int currentLevelNumber() const override { return level; }
  Utils::Event<>& levelUpdated() override { return updated; }
  void Rise(int to) {
    // The level is stored before the event goes out, so a listener that asks for the current level
    // gets the new one.
    level = to;
    updated.Invoke();
  }
};

// The fixture joins three sides: the world holds the server's medals and slots, the profile is the
// JSON a reload answers with, and the controller under test talks to both through the backend.
// Load brings the world's state to the controller; Slots, Equipped and LastSent turn the outcome
// into short values to compare.
class AchievementMedalsControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    world = sandbox::MedalsWorld::Default();
    profile = {{"userId", room_test::kMe}, {"firstName", "Me"}, {"achievementMedals", world.equipped}};
    sandbox::InstallMedalsRoutes(server, socket, world, &profile);
    // The handler reads the profile member when a request arrives, so a test that edits the
    // profile changes the answer of the next reload.
    server.SetHandler("api/me/get", [this](const sandbox::ReceivedRequest&) { return sandbox::Answer::Envelope(profile); });
    medals.SetupDependencies(playerStats, backend, &vip);
  }
  void TearDown() override {
    // The controller is cleared first, while the backend, the socket and the VIP source it was
    // given still exist.
    medals.Clear();
    configtest::ResetModules();
    RoomSandboxTest::TearDown();
  }
  // The options load: the module as the world sends it, the profile's medals, then Initialize.
  std::shared_ptr<Config::AchievementMedalsConfig> Load(const json& module, bool enabled = true) {
    // The JSON goes through text and the record reader, so the options take the same path as data
    // that arrives from outside. The record is returned for tests that want to hold it.
    auto record = configtest::SetModule(
        std::make_shared<Config::AchievementMedalsConfig>(configtest::Read<Config::AchievementMedalsConfig>(module.dump())), enabled);
    auto& equipped = playerStats->profile().achievementMedals;
    // Several tests load more than once; without this the medals of the earlier loads would pile
    // up in the profile.
    equipped.clear();
    for (const auto& medal : world.equipped) {
      AchievementMedalShort entry;
      entry.version = static_cast<MedalVersion>(medal.value("version", 0));
      // The number is cast without a check, and a missing field becomes 0, so the tests can put
      // any type into the profile.
      entry.medalType = static_cast<MedalTypes>(medal.value("medalType", 0));
      entry.currentStage = medal.value("currentStage", 0u);
      equipped.push_back(entry);
    }
    // Comes last because the slots are built from both the module and the profile's medals, and
    // each has to be in place by then.
    medals.Initialize();
    return record;
  }
  std::shared_ptr<Config::AchievementMedalsConfig> Load() { return Load(world.Module()); }

  // "common=1 vip3=locked ring=1001": each slot's type, then its medal or state.
  std::string Slots() {
    // The slot type's number is the index into these names, so their order must follow the
    // numbering: 0 common, 1 vip3, 2 vip4, 3 league16, 4 ring.
    static const char* kTypes[] = {"common", "vip3", "vip4", "league16", "ring"};
    std::ostringstream out;
    for (const auto& slot : medals.slotsData()) {
      // Nothing is written before the first slot, so the space only ever stands between two slots.
      if (out.tellp() > 0) out << ' ';
      out << kTypes[static_cast<int>(slot->slotType)] << '=';
      // A filled slot prints its medal's number; of the other states only locked has its own word,
      // and anything else reads as empty.
      if (slot->currentState == State::filled) out << static_cast<int>(slot->currentMedalType());
      else out << (slot->currentState == State::locked ? "locked" : "empty");
    }
    return out.str();
  }
  // The medal types in the profile's order. This list can hold medals that no slot shows, so tests
  // compare it apart from Slots.
  std::vector<int> Equipped() {
    std::vector<int> types;
    for (const auto& medal : medals.equippedMedals()) types.push_back(static_cast<int>(medal.medalType));
    return types;
  }
  std::vector<int> LastSent() {
    auto request = server.LastRequest("api/medals/updateSlots");
    // No request at all and a request with an empty list both give an empty result; tests that
    // must tell them apart count the requests.
    if (!request) return {};
    return request->Json()["medals"].get<std::vector<int>>();
  }

  GameConfig* config = nullptr;
  sandbox::MedalsWorld world;
  json profile;
  // The controller keeps this object's address. Members are destroyed in reverse order, so
  // standing before medals lets the VIP source outlive it.
  VipLevelStandIn vip;
  AchievementMedalsController medals;
};

// The slot's type travels under the key imageId, with the numbers that Slots turns into names.
json Slot(int type, bool locked) { return {{"imageId", type}, {"isLocked", locked}}; }
json Medal(int type, int version) { return {{"version", version}, {"medalType", type}, {"currentStage", 1}}; }

TEST_F(AchievementMedalsControllerTest, SlotsKeepTheConfigurationsOrderAndOpenWithTheVipLevel) {
  struct Row {
    const char* name;
    json slots, equipped;
    int vipLevel;
    const char* expected;
  };
  const json ring = Medal(1001, 4);
  // In the first row medal 1 takes common, the ring passes to its own slot, and 5 takes the next
  // open ordinary slot, league16. The VIP rows fix the limits: level 2 opens nothing, 3 opens vip3
  // alone, 4 is enough for vip4, and 5 opens both.
  const Row rows[] = {
      {"medals fill the open ordinary slots in order, the ring its own", json::array({Slot(0, false), Slot(3, false), Slot(4, false)}),
       json::array({Medal(1, 1), ring, Medal(5, 1)}), 0, "common=1 league16=5 ring=1001"},
      {"a repeated type keeps its first place", json::array({Slot(0, false), Slot(4, false), Slot(0, true), Slot(3, false)}),
       json::array({Medal(1, 1), Medal(5, 1)}), 0, "common=1 ring=empty league16=5"},
      {"more medals than open slots: the first shown, the ring left out", json::array({Slot(0, false), Slot(3, false), Slot(4, false)}),
       json::array({ring, Medal(1, 1), Medal(5, 1), Medal(7, 1)}), 0, "common=1 league16=5 ring=empty"},
      {"a locked ring slot stays locked and empty", json::array({Slot(0, false), Slot(4, true)}), json::array({ring}), 0,
       "common=empty ring=locked"},
      {"VIP level 2 opens nothing", json::array({Slot(0, false), Slot(1, true), Slot(2, true)}), json::array(), 2,
       "common=empty vip3=locked vip4=locked"},
      {"VIP level 3 opens vip3 only", json::array({Slot(0, false), Slot(1, true), Slot(2, true)}), json::array(), 3,
       "common=empty vip3=empty vip4=locked"},
      {"VIP level 5 opens both", json::array({Slot(1, true), Slot(2, true)}), json::array(), 5, "vip3=empty vip4=empty"},
      {"an open VIP slot keeps its medal at a VIP rise", json::array({Slot(1, false), Slot(2, true)}), json::array({Medal(1, 1)}), 4,
       "vip3=1 vip4=empty"},
      {"the league slot opens only from the server", json::array({Slot(3, true)}), json::array({Medal(1, 1)}), 5, "league16=locked"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world.badgeSlots = row.slots;
    world.equipped = row.equipped;
    // The row before may have left the level at 5. Starting each load from 0 makes sure that a VIP
    // slot opens through the event below and not while the slots are built.
    vip.level = 0;
    Load();
    // Rows with level 0 raise no event and show the slots just as the load built them.
    if (row.vipLevel) vip.Rise(row.vipLevel);
    EXPECT_EQ(Slots(), row.expected);
    // The next load rebuilds the slots from the configuration: a VIP slot opened here is locked
    // again while the options still lock it.
  }
}

TEST_F(AchievementMedalsControllerTest, ASlotChangeSendsACopyAndOnlyTheServersAnswerChangesTheProfile) {
  enum class Edit { Append, Replace, Remove };
  struct Row {
    const char* name;
    json equipped;
    Edit edit;
    // The previous medal is read only by a Replace; the other rows leave it at 0.
    int medal, previous;
    // What went to the server, whether it accepted, and the profile and slots after.
    std::vector<int> sent;
    bool accepted;
    std::vector<int> kept;
    const char* slots;
  };
  const json ring = Medal(1001, 4);
  // The ring is in each profile but in none of the sent lists, and yet it stays worn: appending 5
  // to medals 1 and 1001 sends 1 and 5 and leaves 1, 5 and 1001. The refused rows still send their
  // list, so the refusal is the server's and not the controller's.
  const Row rows[] = {
      {"an earned medal goes into the empty slot", json::array({Medal(1, 1), ring}), Edit::Append, 5, 0, {1, 5}, true, {1, 5, 1001},
       "common=1 vip3=locked vip4=locked league16=5 ring=1001"},
      {"the second slot replaced keeps the first", json::array({Medal(1, 1), Medal(5, 1), ring}), Edit::Replace, 7, 5, {1, 7}, true,
       {1, 7, 1001}, "common=1 vip3=locked vip4=locked league16=7 ring=1001"},
      {"taking a medal off frees its slot, the ring stays", json::array({Medal(1, 1), Medal(5, 1), ring}), Edit::Remove, 1, 0, {5}, true,
       {5, 1001}, "common=5 vip3=locked vip4=locked league16=empty ring=1001"},
      {"an unearned medal is refused: nothing changes", json::array({Medal(1, 1), ring}), Edit::Append, 3, 0, {1, 3}, false, {1, 1001},
       "common=1 vip3=locked vip4=locked league16=empty ring=1001"},
      {"a third medal for two open slots is refused: nothing changes", json::array({Medal(1, 1), Medal(5, 1), ring}), Edit::Append, 7,
       0, {1, 5, 7}, false, {1, 5, 1001}, "common=1 vip3=locked vip4=locked league16=5 ring=1001"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An accepted change alters the server's medals, so each row starts from a new default world.
    world = sandbox::MedalsWorld::Default();
    world.equipped = row.equipped;
    Load();
    std::vector<AchievementMedalShort> list;
    if (row.edit == Edit::Append) list = medals.WithMedalAppended(static_cast<MedalTypes>(row.medal));
    // The replacement comes back as an optional. The one Replace row takes off medal 5, which its
    // profile wears, so there is a list to read.
    if (row.edit == Edit::Replace)
      list = *medals.WithMedalReplaced(static_cast<MedalTypes>(row.previous), static_cast<MedalTypes>(row.medal));
    if (row.edit == Edit::Remove) list = medals.WithMedalRemoved(static_cast<MedalTypes>(row.medal));
    int completed = 0, failed = 0;
    // The list is only a copy until it is sent here. One of the two callbacks must run, once, and
    // the counters would also catch both running or one running twice.
    medals.UpdateEquippedMedalsData(list, [&](const std::vector<MedalTypes>&) { ++completed; }, [&](const std::string&) { ++failed; });
    // Until the answer the profile is the server's.
    EXPECT_EQ(Equipped().size(), row.equipped.size());
    // Waits for either outcome, so a wrong one fails the checks below at once instead of running
    // into the time limit.
    ASSERT_TRUE(Until([&] { return completed + failed > 0; }));
    EXPECT_EQ(LastSent(), row.sent);
    EXPECT_EQ(completed, row.accepted ? 1 : 0);
    EXPECT_EQ(failed, row.accepted ? 0 : 1);
    EXPECT_EQ(Equipped(), row.kept);
    EXPECT_EQ(Slots(), row.slots);
  }
}

TEST_F(AchievementMedalsControllerTest, AReplacementOfAMedalNotWornSendsNothing) {
  Load();
  // A replacement that cannot be made gives no list at all rather than an unchanged copy, so the
  // caller has nothing it could send by mistake. The second call wears off a known type for number
  // 77, cast from a plain integer.
  EXPECT_FALSE(medals.WithMedalReplaced(MedalTypes::gameEnter, MedalTypes::buyCoins).has_value());
  EXPECT_FALSE(medals.WithMedalReplaced(MedalTypes::sendGifts, static_cast<MedalTypes>(77)).has_value());
}

TEST_F(AchievementMedalsControllerTest, AnEmptySlotCountsOnlyForTheMedalsItCanHold) {
  struct Row {
    const char* name;
    json equipped;
    // The expected answers for an ordinary medal and for the ring, asked separately because each
    // kind has its own slots.
    bool ordinary, ring;
  };
  const Row rows[] = {
      {"the ordinary slots full and the ring slot empty: an ordinary medal finds no slot",
       json::array({Medal(1, 1), Medal(5, 1)}), false, true},
      {"an ordinary slot free", json::array({Medal(1, 1), Medal(1001, 4)}), true, false},
      {"everything full", json::array({Medal(1, 1), Medal(5, 1), Medal(1001, 4)}), false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world.equipped = row.equipped;
    Load();
    // Medal 7 is worn in none of the rows, so it stands for any ordinary medal looking for a
    // place. The default world has two open ordinary slots, common and league16; medals 1 and 5
    // fill them, and the empty ring slot must not count.
    EXPECT_EQ(medals.CheckEmptySlots(MedalTypes::gameEnter), row.ordinary);
    EXPECT_EQ(medals.CheckEmptySlots(MedalTypes::ring), row.ring);
  }
}

TEST_F(AchievementMedalsControllerTest, AMedalPushUpdatesTheRecordAndReloadsTheProfileOneAtATime) {
  auto record = Load();
  std::vector<int> updated;
  int slotsUpdated = 0;
  medals.onMedalUpdated.Add([&](const Config::AchievementMedal& medal) { updated.push_back(static_cast<int>(medal.medalType)); });
  medals.onSlotsUpdated.Add([&] { ++slotsUpdated; });
  // A rating medal adds its count; another medal keeps its own.
  json rating = *world.Medal(10);
  rating["count"] = 1;
  rating["currentStage"] = 2;
  // The last flag is false in these three pushes, so none of them asks for the profile; the
  // request count of 0 further down confirms it.
  sandbox::PushMedalUpdate(socket, rating, false, false);
  sandbox::PushMedalUpdate(socket, rating, false, false);
  json achievement = *world.Medal(1);
  achievement["count"] = 5;
  sandbox::PushMedalUpdate(socket, achievement, false, false);
  ASSERT_TRUE(Until([&] { return updated.size() == 3; }));
  // The two rating pushes carry a count of 1 each and are added to the 2 already there, which
  // makes 4. The stage is taken over as sent, not added.
  EXPECT_EQ(medals.GetMedal(MedalTypes::winEighteenthLeague)->count, 4);
  EXPECT_EQ(medals.GetMedal(MedalTypes::winEighteenthLeague)->currentStage, 2u);
  // The push said 5, but this kind of medal ignores a pushed count and stays at 0.
  EXPECT_EQ(medals.GetMedal(MedalTypes::sendGifts)->count, 0);
  EXPECT_EQ(server.RequestCount("api/me/get"), 0);

  // Three asks while the first reload is under way: one more after it, not three.
  server.HoldAnswers("api/me/get");
  // The profile now wears only medal 7, so the slots show at the end whether a reload was really
  // applied.
  profile["achievementMedals"] = json::array({Medal(7, 1)});
  sandbox::PushMedalUpdate(socket, nullptr, false, true);
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/me/get") == 1; }));
  sandbox::PushMedalUpdate(socket, nullptr, false, true);
  sandbox::PushMedalUpdate(socket, nullptr, false, true);
  // Once the pending mark is set, the later pushes have reached the service and are waiting behind
  // the running reload.
  ASSERT_TRUE(Until([&] { return medals.updateService()->isProfileReloadPending(); }));
  // Gives a second request that should not exist time to go out before the count is checked.
  Step(30);
  EXPECT_EQ(server.RequestCount("api/me/get"), 1);
  server.ReleaseHeld("api/me/get");
  // Answers are still being held, so the follow-up reload can be caught here, after the first has
  // updated the slots once and before the second does.
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/me/get") == 1; }));
  EXPECT_EQ(slotsUpdated, 1);
  server.StopHolding("api/me/get");
  ASSERT_TRUE(Until([&] { return slotsUpdated == 2; }));
  Step(30);
  // Three pushes asked for the profile and two requests went out: the running one and a single one
  // for all that came during it.
  EXPECT_EQ(server.RequestCount("api/me/get"), 2);
  // The ring slot keeps its ring: a reload naming none does not clear it.
  EXPECT_EQ(Slots(), "common=7 vip3=locked vip4=locked league16=empty ring=1001");
  (void)record;
}

TEST_F(AchievementMedalsControllerTest, AModuleSwitchedOffKeepsNoPushOfTheLastLoad) {
  Load();
  // The second load is the point of the test: if it registered for pushes again, one push would be
  // reported twice.
  Load();
  int updated = 0;
  medals.onMedalUpdated.Add([&](const Config::AchievementMedal&) { ++updated; });
  sandbox::PushMedalUpdate(socket, *world.Medal(1), false, false);
  ASSERT_TRUE(Until([&] { return updated == 1; }));
  // The wait above ends at the first report, so a few more steps give a second one the chance to
  // appear.
  Step(10);
  EXPECT_EQ(updated, 1) << "two loads leave one registration";
  Load(world.Module(), false);
  EXPECT_FALSE(medals.enabled());
  sandbox::PushMedalUpdate(socket, *world.Medal(1), false, false);
  // Nothing is expected to happen, so there is no condition to wait for; 60 steps give a push that
  // was still heard time to show itself.
  Step(60);
  EXPECT_EQ(updated, 1);
}

// The screen over the app's own controller record, as the app shows it.
class AchievementMedalsScreenTest : public AchievementMedalsControllerTest {
 protected:
  void SetUp() override {
    AchievementMedalsControllerTest::SetUp();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    game = std::make_shared<Game>();
    // This is a second controller next to the fixture's own. Both get the same player, backend and
    // VIP source, but the screen works with this one.
    game->achievementMedalsController->SetupDependencies(playerStats, backend, &vip);
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
    manager->SetupDependencies(game.get());
    Step();
  }
  void TearDown() override {
    // The game's controller lets go of the shared backend and VIP source before the base fixture
    // takes them down.
    game->achievementMedalsController->Clear();
    AchievementMedalsControllerTest::TearDown();
  }
  AchievementMedalsController& screenMedals() { return *game->achievementMedalsController; }
  void LoadForScreen() {
    // Load fills the module and the profile and starts the fixture's controller; the screen's
    // controller then builds its own slots from the same two.
    Load();
    screenMedals().Initialize();
  }
  template <class T>
  T* Show(std::any parameter = {}) {
    using Merovint::Utils::AsyncTask;
    auto task = manager->ShowScreen<T>(std::move(parameter));
    // A failed showing ends the wait as well, so it does not use up all 240. The cast then gives
    // null if the current screen is not the one asked for.
    EXPECT_TRUE(Until([&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 240));
    return dynamic_cast<T*>(manager->currentScreen());
  }
  // Null while another screen is current, so it is asked again after each showing instead of being
  // kept.
  AchievementMedalsScreenView* View() {
    auto* screen = dynamic_cast<AchievementMedalsScreen*>(manager->currentScreen());
    return screen ? dynamic_cast<AchievementMedalsScreenView*>(screen->view()) : nullptr;
  }
  // Returns the addresses of the slot data the widgets are bound to. Compared with Held, they
  // prove that the screen uses the controller's present objects and not equal copies from an
  // earlier load.
  std::vector<const AchievementMedalSlotData*> Bound() {
    std::vector<const AchievementMedalSlotData*> bound;
    for (auto* slot : View()->slotsPanel()->slotViews()) bound.push_back(slot->slotData());
    return bound;
  }
  std::vector<const AchievementMedalSlotData*> Held() {
    std::vector<const AchievementMedalSlotData*> held;
    for (const auto& slot : screenMedals().slotsData()) held.push_back(slot.get());
    return held;
  }

  std::shared_ptr<Game> game;
  UI::UIManager* manager = nullptr;
};

TEST_F(AchievementMedalsScreenTest, EachShowingBindsTheSlotsAndMedalsOfTheLatestOptions) {
  LoadForScreen();
  ASSERT_NE(Show<AchievementMedalsScreen>(), nullptr);
  EXPECT_EQ(Bound(), Held());
  EXPECT_EQ(View()->grid(0)->shownTypes(), (std::vector<MedalTypes>{MedalTypes::sendGifts, MedalTypes::buyCoins, MedalTypes::gameEnter,
                                                                       MedalTypes::getGifts}));
  // An options load with one slot more and a medal less, then the screen again.
  world.badgeSlots.push_back(Slot(0, false));
  // The third medal in the world is gameEnter, which is why that type alone is missing from the
  // second list of the grid.
  world.medals.erase(world.medals.begin() + 2);
  LoadForScreen();
  // Another screen comes between, so the medals screen is shown anew and has to bind again.
  ASSERT_NE(Show<SpeakersRoomScreen>(), nullptr);
  // The first open parameter picks the grid, here 1, so grid 0 is filled but stays inactive.
  ASSERT_NE(Show<AchievementMedalsScreen>(std::any(AchievementMedalsScreen::OpenParameters{1, MedalTypes::none})), nullptr);
  EXPECT_EQ(Bound(), Held());
  EXPECT_EQ(Bound().size(), 5u) << "a repeated slot type is taken once";
  EXPECT_EQ(View()->grid(0)->shownTypes(), (std::vector<MedalTypes>{MedalTypes::sendGifts, MedalTypes::buyCoins, MedalTypes::getGifts}));
  EXPECT_TRUE(View()->grid(1)->sceneObject()->isActive());
  EXPECT_FALSE(View()->grid(0)->sceneObject()->isActive());
}

TEST_F(AchievementMedalsScreenTest, TenThousandMedalsShowEachTypeOnce) {
  // The damaging server's list: ten thousand achievement medals of the nine achievement types,
  // at the last stage a number can hold, with markup in their names.
  for (int i = 0; i < 10000; ++i)
    world.medals.push_back({{"version", 1}, {"medalType", 1 + i % 9}, {"currentStage", 4294967295u}, {"stageName", "<i>x</i>"}});
  LoadForScreen();
  ASSERT_NE(Show<AchievementMedalsScreen>(), nullptr);
  const auto& shown = View()->grid(0)->shownTypes();
  // The type is 1 + i % 9, so it runs from 1 to 9 and starts over at the tenth entry.
  EXPECT_EQ(shown.size(), 9u);
  // A set drops repeats, so equal sizes mean that no type is shown twice.
  EXPECT_EQ(std::set<MedalTypes>(shown.begin(), shown.end()).size(), shown.size());
  // The world's own entry for this type has stage 2 and stands before the added ones, whose stage
  // is 4294967295.
  EXPECT_EQ(View()->grid(0)->Element(MedalTypes::sendGifts)->medal().currentStage, 2u) << "the first of a type is the one shown";
  EXPECT_EQ(View()->grid(1)->shownTypes().size(), 2u);
}

TEST_F(AchievementMedalsScreenTest, WithEverySlotFullAMedalGoesIntoTheChosenSlotOnceTheServerAgrees) {
  // Medals 1 and 5 take the two open ordinary slots and the ring its own, so no place is left and
  // equipping has to ask which medal to give up.
  world.equipped = json::array({Medal(1, 1), Medal(5, 1), Medal(1001, 4)});
  LoadForScreen();
  auto* screen = Show<AchievementMedalsScreen>();
  ASSERT_NE(screen, nullptr);
  // Both ordinary slots are full; the ring slot holds the ring.
  screen->OnEquipButtonPressed(MedalTypes::gameEnter);
  auto* panel = View()->replacementPanel();
  ASSERT_TRUE(panel->sceneObject()->isActive()) << "every slot the medal can take is full";
  const auto buttons = panel->slotButtons();
  ASSERT_EQ(buttons.size(), 4u) << "one button per slot but the ring's";
  // The buttons pulse together while the panel shows: the worn medal grows towards 1.12.
  EXPECT_TRUE(panel->slotScaleSequence().IsPlaying());
  Step(20);
  // Button 0 is the common slot, which wears medal 1 and so has an image that grows.
  auto* worn = engine::RectTransform::Of(buttons[0]->_medalImage->sceneObject());
  EXPECT_GT(worn->localScale().x, 1.01f);
  // The small margin allows for float rounding when the scale reaches its top.
  EXPECT_LE(worn->localScale().x, 1.12f + 1e-4f);
  // The second open slot is the fourth slot of the row (after two locked VIP slots).
  buttons[3]->OnPressed();
  EXPECT_FALSE(panel->sceneObject()->isActive());
  EXPECT_FALSE(panel->slotScaleSequence().IsPlaying()) << "a hidden panel stops its pulse";
  // Waits until the request has been counted and the world has recorded the change, which shows
  // that the server took it.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/medals/updateSlots") == 1 && world.slotChanges.size() == 1; }));
  // The profile changes only when the answer is back, so this is a wait of its own. Medal 7 takes
  // the second place, where 5 was, and the ring keeps the size at 3.
  ASSERT_TRUE(Until([&] { return screenMedals().equippedMedals().size() == 3 && screenMedals().equippedMedals()[1].medalType == MedalTypes::gameEnter; }));
  EXPECT_EQ(LastSent(), (std::vector<int>{1, 7}));
  const auto slots = screenMedals().slotsData();
  EXPECT_EQ(slots[3]->currentMedalType(), MedalTypes::gameEnter);
  EXPECT_EQ(slots[0]->currentMedalType(), MedalTypes::sendGifts);

  // A locked slot shows the way to it instead and sends nothing.
  screen->OnEquipButtonPressed(MedalTypes::buyCoins);
  ASSERT_TRUE(panel->sceneObject()->isActive());
  // Button 2 is vip4, which is locked.
  panel->slotButtons()[2]->OnPressed();
  Step(30);
  // The one request is still that of the replacement above.
  EXPECT_EQ(server.RequestCount("api/medals/updateSlots"), 1);
}

TEST_F(AchievementMedalsScreenTest, TheTutorialsLastPageGivesWayToTheHandWhosePressEndsItOnce) {
  // Has to be set before the load, because the options are built from the world at that moment.
  world.isTutorialEnabled = true;
  LoadForScreen();
  ASSERT_NE(Show<AchievementMedalsScreen>(), nullptr);
  AchievementTutorialSlider* slider = View()->tutorialSlider();
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(slider->sceneObject()->isActive());
  ASSERT_NE(slider->hand(), nullptr);
  // The hand is there from the start but hidden, so the checks below are about its activity and
  // not its existence.
  EXPECT_FALSE(slider->hand()->isActive());
  // The fourth page, left a moment before the wait ends and shown again: the wait starts again.
  slider->OnPageChanged(AchievementTutorialSlider::kLastPage);
  Step(120);
  slider->OnPageChanged(AchievementTutorialSlider::kLastPage);
  Step(120);
  // By now 240 steps have passed since the first showing but only 120 since the second. The hand
  // appears by step 200, so a wait that ran on from the first showing would already have ended.
  EXPECT_FALSE(slider->hand()->isActive()) << "3 s from the latest showing of the last page";
  Step(80);
  ASSERT_TRUE(slider->hand()->isActive());
  // The info button ends the tutorial once, however often it is pressed.
  View()->ShowAchievementsInfo();
  View()->ShowAchievementsInfo();
  EXPECT_FALSE(slider->hand()->isActive());
  ASSERT_TRUE(Until([&] { return world.tutorialCompletions == 1; }));
  // The wait stops at the first completion; these steps would let a second request from the other
  // press arrive.
  Step(30);
  EXPECT_EQ(server.RequestCount("api/medals/tutorialComplete"), 1);
  // The loaded options are updated too, not just the server.
  EXPECT_FALSE(GameConfig::ModuleConfig<Config::AchievementMedalsConfig>()->isTutorialEnabled);
}

TEST_F(AchievementMedalsScreenTest, LeavingWhileTheHandShowsPutsTheInfoButtonBackAndTheHandAway) {
  world.isTutorialEnabled = true;
  LoadForScreen();
  ASSERT_NE(Show<AchievementMedalsScreen>(), nullptr);
  AchievementTutorialSlider* slider = View()->tutorialSlider();
  ASSERT_NE(slider, nullptr);
  engine::SceneObject* help = View()->sceneObject()->FindChild("_helpButton");
  ASSERT_NE(help, nullptr);
  // Parent, sibling index and layer are noted before the tutorial lifts the button, because all
  // three have to be as they were afterwards.
  engine::SceneObject* place = help->parent();
  const int index = help->GetSiblingIndex();
  const int layer = engine::RectTransform::Of(help)->layer();
  // If the button already lay on the top layer, the check that it is lifted would prove nothing.
  ASSERT_NE(layer, engine::Ui::kTopUILayer);
  // Brings up the hand at once, without the last page and its wait.
  slider->DisableSlider();
  ASSERT_TRUE(slider->hand()->isActive());
  ASSERT_EQ(engine::RectTransform::Of(help)->layer(), engine::Ui::kTopUILayer) << "the button is lifted above the shadow";
  // Another screen while the hand still points: the tutorial is not done, and nothing of it stays up.
  auto hand = slider->hand()->weak<TutorialShadowHandHole>();
  auto button = help->weak();
  ASSERT_NE(Show<SpeakersRoomScreen>(), nullptr);
  ASSERT_NE(hand.get(), nullptr);
  ASSERT_NE(button.get(), nullptr);
  EXPECT_FALSE(hand->isActive());
  EXPECT_EQ(engine::RectTransform::Of(button.get())->layer(), layer);
  EXPECT_EQ(button->parent(), place);
  EXPECT_EQ(button->GetSiblingIndex(), index);
  Step(30);
  // Leaving is not finishing: no completion is sent and the option stays on.
  EXPECT_EQ(server.RequestCount("api/medals/tutorialComplete"), 0);
  EXPECT_TRUE(GameConfig::ModuleConfig<Config::AchievementMedalsConfig>()->isTutorialEnabled);
}

TEST_F(AchievementMedalsScreenTest, WithoutTheTutorialNoSliderShows) {
  LoadForScreen();
  ASSERT_NE(Show<AchievementMedalsScreen>(), nullptr);
  // The view has its slider even without the tutorial, so what is checked is that it is inactive,
  // not that it is absent.
  ASSERT_NE(View()->tutorialSlider(), nullptr);
  EXPECT_FALSE(View()->tutorialSlider()->sceneObject()->isActive());
}

}  // namespace
}  // namespace medals_controller_test
