// The table's own state against the sandbox's table when the server repeats itself, contradicts
// itself or stays silent: a player seated again answers once, a snapshot seats each player once,
// a change the server refuses or never answers leaves the change control working, a reload answer
// of a left table keeps the player out, the player's own bottle stands on the table, and the
// player's mutual vorl asks for a store rating.
#include <ostream>
#include <set>

#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Animator.h"
#include "room/game/Player.h"
#include "sandbox/OptionsWorld.h"
#include "room/game/RoomState.h"
#include "room/screen/Bottle.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/screen/CentralZone.h"
#include "room/screen/AnswerButtons.h"
#include "ui/widgets/RemoteRawImage.h"

namespace startup_test {
namespace {

using Vorl::Room::RoomScreenView;

class RoomTableStateEndToEndTest : public RoomScreenTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.botAnswerDelay = 1000;
    options.timeoutAnswer = 8;
  }
  static Vorl::RoomState* Room() { return engine::Scene::FindFirstOfType<Vorl::RoomState>(true); }
  uint64_t ClientVorles(uint64_t userId) const {
    auto player = Room() ? Room()->FindUserPlayer(userId) : nullptr;
    return player && player->profile ? player->profile->vorlesCount : 0;
  }
  std::vector<uint64_t> Bots(size_t count) const {
    std::vector<uint64_t> out;
    for (const auto& seat : table->seats())
      if (seat && seat->isBot && out.size() < count) out.push_back(seat->userId);
    return out;
  }
  int SentCount(const std::string& method) const {
    int n = 0;
    for (const auto& m : socket.receivedMethods()) n += m == method;
    return n;
  }
  void PressChange() {
    auto* change = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_changeRoomButton");
    ASSERT_TRUE(change);
    change->Click();
  }
};

// The server seats a player again at the seat they hold and repeats that player's answer: the
// answer counts once, as the server counted it.
TEST_F(RoomTableStateEndToEndTest, APlayerSeatedAgainAnswersOnceInARound) {
  EnterTable();
  const std::vector<uint64_t> bots = Bots(2);
  ASSERT_EQ(bots.size(), 2u);
  const uint64_t spinner = bots[0], chosen = bots[1];
  table->StartRound(spinner);
  table->Spin(chosen);
  ASSERT_TRUE(StepUntil([&] { return table->phase() == sandbox::RoomTable::Phase::Answers; }, 900)) << "no answer phase";
  const uint64_t before = ClientVorles(chosen);
  ASSERT_EQ(table->Answer(spinner, 2), "");
  ASSERT_TRUE(StepUntil([&] { return ClientVorles(chosen) == before + 1; }, 120)) << "the answer never counted";
  ASSERT_EQ(table->FindSeat(chosen)->vorles, before + 1);

  const int seat = table->SeatOf(spinner);
  nlohmann::json card = *table->SeatCard(spinner);
  card["age"] = 77;
  table->Push("room.userEnter", {{"position", seat}, {"roomId", table->roomId()}, {"user", card},
                                 {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}});
  ASSERT_TRUE(StepUntil([&] {
    auto player = Room()->FindUserPlayer(spinner);
    return player && player->profile && player->profile->age == 77;
  }, 120)) << "the repeated entry never arrived";
  EXPECT_EQ(Room()->FindUserPlayer(spinner)->position, seat);
  table->Push("room.answered", {{"answer", 2}, {"answerBefore", 0}, {"fromUserId", spinner}, {"receiverId", chosen},
                                {"senderId", spinner}, {"toUserId", chosen}, {"roomId", table->roomId()},
                                {"roundId", table->roundId()}, {"timeoutAnswered", 0}});
  Step(60);
  EXPECT_EQ(ClientVorles(chosen), before + 1) << "the repeated answer counted a second vorl";
  EXPECT_EQ(View()->playerSlots()[static_cast<size_t>(table->SeatOf(chosen))]->player().profile()->vorlesCount(), before + 1);
}

// A snapshot that lists a player twice (once without a seat of their own) and gives one seat to
// two players: every player sits once, and a seat holds one player, the one listed last.
class ContradictorySnapshotEndToEndTest : public RoomTableStateEndToEndTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    RoomTableStateEndToEndTest::Configure(options);
    options.seatsFilled = 10;
  }
};

TEST_F(ContradictorySnapshotEndToEndTest, EveryPlayerSitsOnceAndASeatHoldsOnePlayer) {
  uint64_t twice = 0, first = 0, second = 0;
  int twiceSeat = -1, sharedSeat = -1, secondSeat = -1;
  bool damaged = false;
  server.SetAnswerFilter([&](const sandbox::ReceivedRequest& request, sandbox::Answer& answer) {
    if (damaged || request.path != "api/room/get") return;
    auto body = nlohmann::json::parse(answer.body, nullptr, false);
    if (!body.is_object() || !body.contains("response")) return;
    nlohmann::json& room = body["response"];
    nlohmann::json& players = room["players"];
    nlohmann::json& positions = room["playersPositions"];
    // Bots whose place in the list is their seat.
    std::vector<size_t> bots;
    for (size_t i = 0; i < players.size(); ++i) {
      const uint64_t id = players[i].value("userId", uint64_t{0});
      if (id != world.player.userId && positions.value(std::to_string(id), -1) == static_cast<int>(i)) bots.push_back(i);
    }
    if (bots.size() < 3) return;
    twice = players[bots[0]].value("userId", uint64_t{0});
    twiceSeat = static_cast<int>(bots[0]);
    first = players[bots[1]].value("userId", uint64_t{0});
    sharedSeat = static_cast<int>(bots[1]);
    second = players[bots[2]].value("userId", uint64_t{0});
    secondSeat = static_cast<int>(bots[2]);
    // The first bot again at the list's end, with no seat of its own given: its place would put
    // it at an empty seat too.
    positions.erase(std::to_string(twice));
    nlohmann::json copy = players[bots[0]];
    copy["firstName"] = "Ghost";
    players.push_back(copy);
    // The third bot is given the second one's seat.
    positions[std::to_string(second)] = sharedSeat;
    answer.body = body.dump();
    damaged = true;
  });
  EnterTable();
  server.SetAnswerFilter(nullptr);
  ASSERT_TRUE(damaged) << "the snapshot was not damaged";
  const auto& slots = View()->playerSlots();
  std::multiset<uint64_t> shown;
  for (auto* slot : slots)
    if (slot && !slot->isEmpty()) shown.insert(slot->userId());
  for (uint64_t id : shown) EXPECT_EQ(shown.count(id), 1u) << "player " << id << " sits at two seats";
  EXPECT_EQ(slots[static_cast<size_t>(twiceSeat)]->userId(), twice);
  EXPECT_NE(slots[static_cast<size_t>(twiceSeat)]->shownName(), "Ghost");
  EXPECT_EQ(slots[static_cast<size_t>(sharedSeat)]->userId(), second) << "the seat is the last listed player's";
  EXPECT_TRUE(slots[static_cast<size_t>(secondSeat)]->isEmpty()) << "the moved player also kept the old seat";
  for (size_t i = 0; i < slots.size(); ++i) {
    auto player = i < Room()->players.size() ? Room()->players[i] : nullptr;
    if (player && player->profile) { EXPECT_EQ(player->position, static_cast<int>(i)); }
  }
  EXPECT_EQ(Room()->FindUserPlayer(first), nullptr);
}

// The server refuses the change: the player is back in the lobby, and the next Play is an entry
// of its own, not the end of that change.
TEST_F(RoomTableStateEndToEndTest, AChangeTheServerRefusesLeavesNoChangeBehind) {
  EnterTable();
  socket.SetMessageHandler("room", [this](const std::string& method, const std::string& dataJson) -> std::optional<std::string> {
    if (method == "room.change") return std::string(R"({"response":{"success":false,"error":"no tables"}})");
    if (method == "room.exit" && dataJson.find("\"exit_now\":true") != std::string::npos) table->PlayerLeaves();
    return std::nullopt;
  });
  RoomScreenView* view = View();
  PressChange();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "the refusal did not lead to the lobby, current " << CurrentScreen();
  EXPECT_FALSE(view->isRoomChanging()) << "the refused change stayed on";
  if (const auto cantFind = Vorl::UI::UiTypes::FindByName("CantFindRoomDialog")) uiManager->HideDialog(cantFind);
  Step(30);

  bool covered = false;
  const int watch = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [&] {
    if (auto* v = View(); v && v->tableAnimator() && v->tableAnimator()->GetBool(RoomScreenView::kRoomChangingParameter)) covered = true;
  });
  PressPlay();
  engine::Engine::RemoveFrameHook(watch);
  EXPECT_FALSE(covered) << "the next Play played as the refused change";
  ExpectSeatsMatchTable();
}

// The server takes the change and never brings a table: after the wait the player is at the old
// table with the control working, and a press sends another change.
TEST_F(RoomTableStateEndToEndTest, AChangeWithoutATableEndsAfterItsWait) {
  EnterTable();
  socket.SetMessageHandler("room", [](const std::string&, const std::string&) -> std::optional<std::string> { return std::nullopt; });
  RoomScreenView* view = View();
  const int first = table->roomId();
  PressChange();
  ASSERT_TRUE(StepUntil([&] { return SentCount("room.change") == 1; }, 120));
  Step(60);
  EXPECT_TRUE(view->isRoomChanging());
  PressChange();
  Step(30);
  EXPECT_EQ(SentCount("room.change"), 1) << "a second change went while the first waited";
  // The change waits half a minute for its table.
  ASSERT_TRUE(StepUntil([&] { return !view->isRoomChanging(); }, 60 * 35)) << "the change never ended";
  EXPECT_EQ(table->roomId(), first);
  EXPECT_TRUE(AtTable());
  PressChange();
  ASSERT_TRUE(StepUntil([&] { return SentCount("room.change") == 2; }, 120)) << "the control stayed off";
}

// The app comes back and reloads the room; the player leaves before the answer comes. The late
// answer keeps the player out of the room.
TEST_F(RoomTableStateEndToEndTest, AReloadAnswerAfterTheLeaveKeepsThePlayerOut) {
  EnterTable();
  Model()->OnApplicationLostFocus();
  Step(10);
  server.HoldAnswers("api/room/get");
  Model()->OnApplicationResume(false);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/room/get") == 1; }, 300)) << "no reload";
  PressLeave();
  ASSERT_TRUE(StepUntil([&] { return !table->ownPlayerSeated(); }, 300));
  ASSERT_EQ(Room()->roomId, 0);
  ASSERT_TRUE(server.ReleaseHeld("api/room/get"));
  Step(120);
  server.StopHolding("api/room/get");
  EXPECT_EQ(Room()->roomId, 0) << "the late answer put the room back";
  EXPECT_FALSE(Room()->isRoomReady);
  EXPECT_FALSE(Room()->isRoundLoopRunning());
  EXPECT_TRUE(InLobby());
  const auto cantFind = Vorl::UI::UiTypes::FindByName("CantFindRoomDialog");
  EXPECT_FALSE(cantFind && uiManager->IsDialogVisible(cantFind));
}

// A name longer than the options let a screen show arrives cut: the seat and the card show the
// cut name, as the room keeps it.
TEST_F(RoomTableStateEndToEndTest, ANameTooLongForTheScreensArrivesCut) {
  EnterTable();
  const uint64_t bot = SomeBot();
  const int seat = table->SeatOf(bot);
  const int32_t limit = Vorl::GameConfig::instance()->maxNameLength;
  ASSERT_GT(limit, 0) << "the options name a longest name";
  const std::string name = std::string(static_cast<size_t>(limit) * 3, 'W') + " Longname";
  nlohmann::json card = *table->SeatCard(bot);
  card["firstName"] = name;
  table->Push("room.userEnter", {{"position", seat}, {"roomId", table->roomId()}, {"user", card},
                                 {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}});
  const std::string cut = AsShown(name);
  ASSERT_LT(cut.size(), name.size());
  auto* slot = View()->playerSlots()[static_cast<size_t>(seat)];
  ASSERT_TRUE(StepUntil([&] {
    auto player = Room()->FindUserPlayer(bot);
    return player && player->profile && player->profile->firstName.rfind("WWW", 0) == 0;
  }, 120)) << "the new name never arrived";
  EXPECT_EQ(slot->shownName(), cut);
  EXPECT_EQ(Room()->FindUserPlayer(bot)->profile->firstName, cut) << "the room keeps the name whole";
  engine::TemplateParts(slot->sceneObject()).Find<engine::Button>("_seatButton")->Click();
  auto* hud = View()->selectedUserHud();
  ASSERT_TRUE(StepUntil([&] { return hud->visible(); }, 120)) << "no card";
  EXPECT_EQ(hud->shownName(), cut);
}

// The table's bottle is the player's active one, and the usual one without.
class OwnBottleEndToEndTest : public RoomTableStateEndToEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OwnBottleEndToEndTest, TheTablesBottleIsThePlayersActiveOne) {
  const bool own = GetParam();
  if (own) world.player.profile["active_goods"].push_back({{"id", "12"}, {"type", "bottles"}, {"level", 1}});
  EnterTable();
  Vorl::Room::Bottle* bottle = View()->bottle();
  ASSERT_TRUE(bottle && bottle->picture());
  auto* config = Vorl::GameConfig::instance();
  const std::string expected = own ? config->GetBottleImageUrl(12) : config->GetBottleImageUrl();
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(bottle->picture()->url(), expected);
  EXPECT_NE(config->GetBottleImageUrl(12), config->GetBottleImageUrl());
  EXPECT_TRUE(StepUntil([&] { return bottle->picture()->isLoaded(); }, 600)) << "the bottle's picture never came";
}

INSTANTIATE_TEST_SUITE_P(Bottles, OwnBottleEndToEndTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Own" : "Usual"; });

// A mutual vorl of the player's asks for a store rating in the look the options name; one of
// two other players asks nothing.
struct RatingRow {
  const char* name;
  bool playerInPair;
  bool emoji;
  const char* dialog;  // "" when none is asked for
};

void PrintTo(const RatingRow& row, std::ostream* out) { *out << row.name; }

class RatingEndToEndTest : public RoomTableStateEndToEndTest, public ::testing::WithParamInterface<RatingRow> {};

TEST_P(RatingEndToEndTest, AMutualVorlOfThePlayersAsksForARating) {
  const RatingRow row = GetParam();
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  options["popups"].push_back("rate_us");
  if (row.emoji)
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "popups") module["parameters"]["rateUs"] = {{"popupType", 1}};
  sandbox::SetOptionsSnapshot(server, options);
  std::vector<std::string> requested;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900));
  Step(120);
  // A player who never declined the prompt and was never asked.
  for (const char* key : {"rateUsDontShow", "rateUsCooldown", "rateUsShowedDate"}) engine::Preferences::DeleteKey(key);
  PressPlay();
  uiManager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any&) {
    if (type) requested.push_back(type->name());
  });
  const std::vector<uint64_t> bots = Bots(2);
  ASSERT_EQ(bots.size(), 2u);
  const uint64_t own = world.player.userId;
  const uint64_t spinner = bots[0], chosen = row.playerInPair ? own : bots[1];
  table->StartRound(spinner);
  table->Spin(chosen);
  auto* place = View()->centralZone()->answerSpinnedToPlace();
  if (row.playerInPair) {
    auto* buttons = View()->centralZone()->answerButtons();
    ASSERT_TRUE(StepUntil([&] { return buttons->isVisible(); }, 900)) << "no answer buttons";
    buttons->yesButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return table->FindSeat(own)->answer == 2; }, 300));
  } else {
    ASSERT_TRUE(StepUntil([&] { return table->phase() == sandbox::RoomTable::Phase::Answers; }, 900));
    ASSERT_EQ(table->Answer(chosen, 2), "");
  }
  ASSERT_EQ(table->Answer(spinner, 2), "");
  ASSERT_TRUE(StepUntil([&] { return place->isVorling(); }, 900)) << "no vorl shown";
  Step(10);
  // The offer is noted at once and the prompt opens a few seconds later.
  EXPECT_EQ(engine::Preferences::HasKey("rateUsShowedDate"), *row.dialog != '\0');
  Step(60 * 6);
  server.SetAnswerFilter(nullptr);
  int rated = 0;
  for (const auto& name : requested) rated += name.rfind("RateUs", 0) == 0;
  if (*row.dialog) {
    EXPECT_EQ(rated, 1);
    EXPECT_NE(std::find(requested.begin(), requested.end(), row.dialog), requested.end()) << "no " << row.dialog;
  } else {
    EXPECT_EQ(rated, 0) << "another pair's vorl asked for a rating";
  }
}

INSTANTIATE_TEST_SUITE_P(Ratings, RatingEndToEndTest,
                         ::testing::Values(RatingRow{"Stars", true, false, "RateUsDialog"},
                                           RatingRow{"Emoji", true, true, "RateUsSexyDialog"},
                                           RatingRow{"OthersVorl", false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
