// The pets controller against the sandbox's pets on real sockets and the stepped clock: production
// ticks and times from hostile server numbers, one routine per occupied slot across loads and
// none after a clear, placing, feeding and merging answers, food, and the three pushes.
#include <limits>

#include "data/config/ConfigRecordTestSupport.h"
#include "net/records/PetRecords.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "data/config/ModulesController.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PetsRoutes.h"

namespace pets_controller_test {
namespace {

using namespace Vorl;
using Config::PetsConfig;
using nlohmann::json;

// Fixture that sets a client-side controller against a sandbox server. world is the server's
// state, which the routes answer from, and pets is the client under test. A test can change world
// for the server and pass other JSON to Load for the client, so the two may disagree, as the
// feeding test needs.
class PetsControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    world = sandbox::PetsWorld::Default(sandbox::OptionsWorldSpec{}.serverTime);
    // The base SetUp has to run first, since it provides the server and socket used here. Later
    // changes to world show up in the routes' answers, so tests edit it in place.
    sandbox::InstallPetsRoutes(server, socket, world);
    pets.SetupDependencies(backend, playerStats, nullptr, nullptr);
    pets.onSlotTicked.Add([this](Config::PetLocationSlot* const&) { ++ticked; });
  }
  // Clear comes first, so that no tick routine outlives the module record or the sandbox it works
  // with.
  void TearDown() override {
    pets.Clear();
    configtest::ResetModules();
    RoomSandboxTest::TearDown();
  }
  // The options load: the module's record as the world sends it, then Initialize.
  std::shared_ptr<PetsConfig> Load(const json& module) {
    // The JSON goes through the record's own reader and becomes the shared module record before
    // Initialize looks for it. The returned pointer is that same record: a test that changes it
    // changes what the controller sees.
    auto record = configtest::SetModule(std::make_shared<PetsConfig>(configtest::Read<PetsConfig>(module.dump())));
    pets.Initialize();
    return record;
  }
  std::shared_ptr<PetsConfig> Load() { return Load(world.module); }
  // One frame of one second for each second asked. A routine that ticks once a frame instead of
  // once a tick length is therefore seen in the counts.
  void StepSeconds(int seconds) { Step(seconds, 1.0f); }
  // Gives null for an unknown id. Slots are looked up again after a load, since a load brings new
  // records.
  Config::PetLocationSlot* SlotById(const std::string& id) {
    for (auto* slot : pets.slots())
      if (slot->id == id) return slot;
    return nullptr;
  }
  // Occupied slots whose pet still produces: a full pet's routine ends after its one tick.
  size_t Producing() {
    // This matches liveTickRoutines() only after full pets have had their single tick; until then
    // their routines still run and the two numbers differ.
    size_t n = 0;
    for (auto* slot : pets.slots()) n += slot->pet && slot->pet->production && !slot->pet->production->IsFull() ? 1 : 0;
    return n;
  }
  size_t Occupied() {
    size_t n = 0;
    for (auto* slot : pets.slots()) n += slot->pet ? 1 : 0;
    return n;
  }
  // Signed, so that a row can add its offset and compare against times in the past without
  // wrapping.
  int64_t Now() const { return Network::ServerTime::localTime(); }

  sandbox::PetsWorld world;
  PetsController pets;
  int ticked = 0;
};

// Each row rewrites one pet's production numbers, checks the two predicted times straight after
// the load, then steps the clock and checks the stored state and whether the routine is still
// running.
TEST_F(PetsControllerTest, ProductionTicksOnTheSteppedClockFromAnyServerNumbers) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Row {
    const char* name;
    int maxTicks, state;
    // Seconds from now; kPast: a moment long gone; kFar: the largest server number.
    int64_t nextTickIn;
    uint64_t tickDuration;
    int64_t leftTick, remaining;
    // After stepping `stepSeconds`: the state, and whether the slot's routine still runs.
    int stepSeconds, stateAfter;
    bool running;
  };
  // Marker values, not offsets. Real offsets in the table are positive, so 0, -1 and -2 cannot be
  // mistaken for one.
  constexpr int64_t kFull = 0, kPast = -1, kFar = -2;
  // leftTick is the time to the next tick, never below 0, and remaining adds one tick length for
  // each further tick until the storage is full. For a maximum of 4, state 1 and next tick in 30:
  // 30 + (4 - 1 - 1) * 60 = 150. State 9 of 3 would make that count negative, so it stops at 0 and
  // remaining stays 10. A tick length of 0 counts as 1 second: 2 + 4 * 1 = 6, and three seconds
  // bring two ticks.
  const Row rows[] = {
      {"a full pet ticks once on the next frame and ends", 3, 3, kFull, 60, 0, 0, 1, 3, false},
      {"a producing pet ticks at its next tick", 4, 1, 30, 60, 30, 30 + 60 * 2, 31, 2, true},
      {"a tick in the past is due now, the rest after it", 4, 1, kPast, 60, 0, 60 * 2, 1, 2, true},
      {"the last tick fills it and ends", 2, 1, 5, 60, 5, 5, 6, 2, false},
      {"a far next tick saturates", 4, 0, kFar, 60, 0, 0, 2, 0, true},
      {"an over-max state counts no further ticks", 3, 9, 10, 60, 10, 10, 11, 3, false},
      {"a zero tick length lasts a second", 5, 0, 2, 0, 2, 2 + 4, 3, 2, true},
      {"a negative maximum is never below zero", -3, 0, 10, 60, 10, 10, 11, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    json module = world.module;
    module["tickDuration"] = row.tickDuration;
    json& slot = module["locations"][0]["floors"][0]["slots"][1];
    // Turns the markers into server numbers: 0 for a full pet, 1 for a moment just after the
    // epoch, and the largest unsigned value, which does not fit a signed 64-bit time. Other rows
    // get the clock's reading plus their offset.
    const uint64_t nextTick = row.nextTickIn == kFull  ? 0
                              : row.nextTickIn == kPast ? 1
                              : row.nextTickIn == kFar  ? std::numeric_limits<uint64_t>::max()
                                                        : static_cast<uint64_t>(Now() + row.nextTickIn);
    slot["pet"]["production"]["maxTickAmount"] = row.maxTicks;
    slot["pet"]["production"]["currentState"] = row.state;
    slot["pet"]["production"]["nextTick"] = nextTick;
    // Only the row's pet is placed.
    module["locations"][0]["floors"][0]["slots"][0].erase("pet");
    module["locations"][0]["floors"][1]["slots"][0].erase("pet");
    // All rows load into the same controller, so a routine left over from the row before would
    // raise the count checked below.
    Load(module);
    auto* dog = SlotById("s-dog");
    ASSERT_TRUE(dog && dog->pet);
    // The largest next tick stops at the signed range, less the clock's reading.
    const int64_t far = row.nextTickIn == kFar ? kMax - std::max<int64_t>(Now(), 0) : 0;
    // far is 0 except in the far row, where the table's zeros are placeholders and the computed
    // limit is expected instead.
    EXPECT_EQ(pets.GetLeftTick(dog), far ? far : row.leftTick);
    // Adding the later ticks to a next tick already at the limit would overflow, so the sum has to
    // stay at the same limit.
    EXPECT_EQ(pets.GetPetRemainingTime(*dog->pet), far ? far : row.remaining);
    // A full pet has a routine too at this point; it ends with its one tick on the next frame.
    EXPECT_EQ(pets.liveTickRoutines(), 1u);
    ticked = 0;
    StepSeconds(row.stepSeconds);
    EXPECT_EQ(dog->pet->production->currentState, row.stateAfter);
    EXPECT_EQ(pets.liveTickRoutines(), row.running ? 1u : 0u);
    // One more than the seconds stepped leaves room for a tick at either edge of the interval.
    EXPECT_LE(ticked, row.stepSeconds + 1) << "no tick every frame";
  }
}

TEST_F(PetsControllerTest, OneRoutinePerOccupiedSlotAcrossLoadsAndNoneAfterAClear) {
  Load();
  Load();
  Load();
  // The default world places three pets, one of them full.
  EXPECT_EQ(Occupied(), 3u);
  EXPECT_EQ(pets.liveTickRoutines(), 3u) << "three loads leave one routine a slot";
  StepSeconds(1);
  EXPECT_EQ(pets.liveTickRoutines(), 2u) << "the full pet's routine ended";
  // The logout clears the controller: nothing ticks on, and no push reaches it.
  pets.Clear();
  EXPECT_EQ(pets.liveTickRoutines(), 0u);
  ticked = 0;
  // Read after Clear and before the push, so any food the push still delivered would show as a
  // difference.
  const uint64_t food = pets.currentFood();
  sandbox::PetsPushes::AddResource(socket, 5);
  // Long enough for a leftover routine to tick and for the push to arrive; there is no event to
  // wait for when nothing should happen.
  StepSeconds(120);
  EXPECT_EQ(ticked, 0);
  EXPECT_EQ(pets.currentFood(), food);
}

TEST_F(PetsControllerTest, FeedingCollectsAndCostsAndRestartsOneRoutine) {
  json module = world.module;
  auto& dog = module["locations"][0]["floors"][0]["slots"][1]["pet"]["production"];
  dog["currentState"] = 3;
  dog["feedCount"] = 2;
  dog["nextTick"] = Now() + 30;
  // League points, a product the client counts itself, and coins, which the feed's answer's
  // status brings (the server credits them before it answers).
  dog["products"] = json::array({{{"id", 16}, {"count", 10}}, {{"id", 1}, {"count", 5}}});
  world.module = module;
  struct Row {
    const char* name;
    std::string petId;
    // Local stock before the feed (the server keeps its own).
    uint64_t localFood;
    bool serverRefuses;
    bool completed;
    uint64_t foodAfter;
    int64_t pointsGained;
    int64_t coinsGained;
  };
  // The cost is ticks times feedCount: 3 * 2 = 6, so 20 food becomes 14. The yield is ticks times
  // the product's count: 3 * 10 = 30 points and 3 * 5 = 15 coins. With a local stock of 1 the
  // unsigned subtraction would wrap, so it has to stop at 0.
  const Row rows[] = {
      {"a producing pet: 3 ticks, 6 food, 30 points, 15 coins", "p-dog", 20, false, true, 14, 30, 15},
      {"a pet in no slot is not sent", "p-owl-a", 20, false, false, 20, 0, 0},
      {"a refusal changes nothing", "p-dog", 20, true, false, 20, 0, 0},
      {"a short local stock ends at 0", "p-dog", 1, false, true, 0, 30, 15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A feed changes the server's state, so the row starts again from the prepared module.
    world.module = module;
    // The server has no food while the client still believes it has 20, so the request goes out
    // and is refused there.
    if (row.serverRefuses) world.module["food"]["count"] = 0;
    json loaded = module;
    loaded["food"]["count"] = row.localFood;
    auto record = Load(loaded);
    PetsController::PetPtr pet;
    // A pet in no slot is read from the world's list. A placed pet is then taken from its slot
    // instead, because the feed has to change the very object that the checks below read.
    for (const auto& p : world.pets)
      if (p["id"] == row.petId) pet = std::make_shared<Config::Pet>(configtest::Read<Config::Pet>(p.dump()));
    if (auto* slot = pets.GetSlotByPetId(row.petId)) pet = slot->pet;
    ASSERT_TRUE(pet);
    const size_t fedBefore = world.fed.size();
    const uint64_t points = playerStats->profile().points;
    // The balance as the sign-in's status left it.
    playerStats->money().Replace(static_cast<uint64_t>(sandbox::Answer::StatusMoney()));
    const uint64_t coins = playerStats->money().value();
    int completions = 0;
    // The next tick lies 30 seconds ahead. Feeding empties the storage but must not restart this
    // wait.
    const uint64_t pendingTick = pet->production ? pet->production->nextTick : 0;
    const size_t refusals = world.refusals.size();
    pets.FeedPet(pet, [&] { ++completions; });
    // The rows end differently: a completed feed calls back, a refusal is seen only in the
    // server's list, and a feed that is never sent leaves nothing to wait for but the frames
    // below.
    if (row.completed)
      ASSERT_TRUE(Until([&] { return completions > 0; }));
    else if (row.serverRefuses) {
      ASSERT_TRUE(Until([&] { return world.refusals.size() > refusals; }));
    }
    // Ten further frames give a second callback or a second credit the time to appear.
    Step(10);
    EXPECT_EQ(completions, row.completed ? 1 : 0);
    EXPECT_EQ(pets.currentFood(), row.foodAfter);
    EXPECT_EQ(static_cast<int64_t>(playerStats->profile().points - points), row.pointsGained);
    // The coins come with the answer's status. If the client also counted them from the products,
    // the gain would be 30 instead of 15.
    EXPECT_EQ(static_cast<int64_t>(playerStats->money().value() - coins), row.coinsGained) << "the coins show once";
    if (row.petId == "p-owl-a") { EXPECT_EQ(world.fed.size(), fedBefore) << "nothing sent"; }
    if (row.completed) {
      EXPECT_EQ(pet->production->currentState, 0);
      EXPECT_EQ(pet->production->nextTick, pendingTick) << "a pending tick keeps its time";
    }
    // The third placed pet is full, and its routine ended with its single tick during the frames
    // above.
    EXPECT_EQ(pets.liveTickRoutines(), 2u) << "the producing pet and the visitor, one routine each";
  }
}

TEST_F(PetsControllerTest, PlacingAndMergingAnswers) {
  Load();
  // The list has to be loaded first, since the pets to place and merge below are taken from it.
  ASSERT_TRUE(Run([this](auto state) { return pets.RequestPetList(state); })->isSuccess());
  ASSERT_EQ(pets.GetAllPets().size(), 5u);
  // Searches the controller's list anew on each call, so after a merge it shows which pets are
  // still there.
  auto find = [this](const std::string& id) {
    for (const auto& p : pets.GetAllPets())
      if (p->id == id) return p;
    return PetsController::PetPtr{};
  };
  auto owlA = find("p-owl-a"), owlB = find("p-owl-b");
  ASSERT_TRUE(owlA && owlB);
  // Both counters run through the whole test, so an unexpected success or failure at one step
  // breaks the exact count at a later one.
  int done = 0;
  std::vector<std::string> failures;
  auto failed = [&](const std::string& e) { failures.push_back(e); };

  // Into the empty slot of its kind.
  pets.AddPetToSlot(owlA, [&] { ++done; }, failed);
  ASSERT_TRUE(Until([&] { return done == 1; }));
  // Compares pointers: the slot has to hold the list's own pet and not a copy of it.
  EXPECT_EQ(SlotById("s-owl")->pet, owlA);
  EXPECT_EQ(pets.liveTickRoutines(), Producing());
  // Over the occupant: it leaves first with its production dropped, then the pet goes in.
  owlA->production->currentState = 2;
  pets.AddPetToSlot(owlB, [&] { ++done; }, failed);
  ASSERT_TRUE(Until([&] { return done == 2; }));
  EXPECT_EQ(SlotById("s-owl")->pet, owlB);
  EXPECT_EQ(owlA->production->currentState, 0);
  EXPECT_FALSE(owlA->isInSlot);
  EXPECT_EQ(world.removed, std::vector<std::string>{"p-owl-a"});
  EXPECT_EQ(pets.liveTickRoutines(), Producing());

  // Unequal pets are never sent.
  const size_t merges = world.merged.size();
  // Neither callback runs here: done stays at 2, and the next step expects its own failure to be
  // the first in the list.
  pets.MergePet(find("p-cat"), find("p-dog"), [&](PetsController::PetPtr) { ++done; }, failed);
  StepSeconds(2);
  EXPECT_EQ(world.merged.size(), merges);
  EXPECT_EQ(done, 2);
  // A success without the new pet keeps both and says it failed.
  world.mergeWithoutNewPet = true;
  pets.MergePet(owlA, owlB, [&](PetsController::PetPtr) { ++done; }, failed);
  ASSERT_TRUE(Until([&] { return failures.size() == 1; }));
  EXPECT_EQ(pets.GetAllPets().size(), 5u);
  EXPECT_EQ(SlotById("s-owl")->pet, owlB);
  // The merge: both leave the list and the slot; the new pet is not placed.
  world.mergeWithoutNewPet = false;
  PetsController::PetPtr merged;
  // owlB still stands in the slot and owlA does not, so this covers a merge that must also empty a
  // slot.
  pets.MergePet(owlA, owlB, [&](PetsController::PetPtr p) { merged = p; }, failed);
  ASSERT_TRUE(Until([&] { return merged != nullptr; }));
  EXPECT_EQ(merged->level, 2);
  EXPECT_FALSE(find("p-owl-a"));
  EXPECT_FALSE(find("p-owl-b"));
  // Again a pointer comparison: the pet given to the callback is the one added to the list.
  EXPECT_EQ(find(merged->id), merged);
  EXPECT_FALSE(SlotById("s-owl")->pet);
  EXPECT_EQ(pets.liveTickRoutines(), Producing());
  // The server no longer knows them: a refusal ends with onFailed.
  pets.MergePet(owlA, owlB, [&](PetsController::PetPtr) { ++done; }, failed);
  ASSERT_TRUE(Until([&] { return failures.size() == 2; }));
  // A removal of a pet in no slot is refused and leaves the slots as they are.
  const size_t occupied = Occupied();
  // The merge took this pet out of everything, so it stands in no slot. done must still be 2
  // afterwards, as no success is reported.
  pets.RemoveFromSlot(owlA, [&] { ++done; }, failed);
  ASSERT_TRUE(Until([&] { return failures.size() == 3; }));
  EXPECT_EQ(Occupied(), occupied);
  EXPECT_EQ(done, 2);
}

TEST_F(PetsControllerTest, ThePushesReachTheFoodTheBonusAndTheSale) {
  auto record = Load();
  int bonusEvents = 0, started = 0, completed = 0;
  pets.onPetsRatingVorlPassPointsUpdated.Add([&] { ++bonusEvents; });
  pets.petsSaleNxService().onStartedNx.Add([&] { ++started; });
  pets.petsSaleNxService().onCompletedNx.Add([&] { ++completed; });
  // The default points stand at a bonus of 10 percent, with 300 points missing to the next step of
  // 15.
  EXPECT_EQ(pets.GetCurrentPercent(), 10);
  EXPECT_EQ(pets.GetNextPercent(), 15);
  EXPECT_EQ(pets.GetRemainingPointsForNextLevel(), 300u);

  sandbox::PetsPushes::AddResource(socket, 5);
  ASSERT_TRUE(Until([&] { return pets.currentFood() == 25; }));
  // 1000 points reach the last step, so the next percent equals the current one and nothing
  // remains to be earned.
  sandbox::PetsPushes::UpdateCheckpointPoints(socket, 1000);
  ASSERT_TRUE(Until([&] { return bonusEvents == 1; }));
  EXPECT_EQ(pets.GetCurrentPercent(), 15);
  EXPECT_EQ(pets.GetNextPercent(), 15);
  EXPECT_EQ(pets.GetRemainingPointsForNextLevel(), 0u);
  // In the common tutorial the points stay.
  record->tutorialStep = Config::TutorialState::commonTutorial;
  sandbox::PetsPushes::UpdateCheckpointPoints(socket, 50);
  // Time is stepped because a push that is ignored gives no event to wait for.
  StepSeconds(2);
  EXPECT_EQ(bonusEvents, 1);
  EXPECT_EQ(record->petsRatingInfo->checkpointVorlPassPoints, 1000u);

  // Two start pushes leave one countdown; it ends the sale once, under a second early at most.
  json storage = world.module["petStorage"];
  // Ten seconds ahead on the server's clock. The twelve seconds stepped later leave room for the
  // time the pushes took and for the countdown's last second.
  storage["leaguePointsXnFinishTime"] = static_cast<int64_t>(Network::ServerTime::time()) + 10;
  sandbox::PetsPushes::ActivateLeaguePointsXn(socket, storage);
  sandbox::PetsPushes::ActivateLeaguePointsXn(socket, storage);
  ASSERT_TRUE(Until([&] { return started == 2; }));
  EXPECT_TRUE(pets.petsSaleNxService().isSalesNxActive);
  EXPECT_TRUE(pets.petsSaleNxService().countdownRunning());
  StepSeconds(12);
  // The first push's countdown has to be replaced by the second's; two running side by side would
  // complete the sale twice.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(pets.petsSaleNxService().isSalesNxActive);
  // A past finish time starts nothing.
  storage["leaguePointsXnFinishTime"] = 5;
  sandbox::PetsPushes::ActivateLeaguePointsXn(socket, storage);
  StepSeconds(2);
  EXPECT_EQ(started, 2);
  EXPECT_FALSE(pets.petsSaleNxService().isSalesNxActive);
}

}  // namespace
}  // namespace pets_controller_test

namespace pets_controller_test {
namespace {

// The rows build on one another in a single load: time moves on, and leaveDialogs is the total so
// far, not the number opened by that row. Their order cannot be changed.
TEST_F(PetsControllerTest, ATemporaryPetLeavesOnceAndMovesTheTutorialOnlyThen) {
  json module = world.module;
  module["tutorialStep"] = 2;
  auto& visitor = module["locations"][0]["floors"][1]["slots"][0]["pet"];
  // Dies five seconds after the load. The first two rows step no time, so the pet is alive there,
  // and the third steps six seconds past the end.
  visitor["deadTime"] = static_cast<int64_t>(Network::ServerTime::time()) + 5;
  Load(module);
  auto* slot = SlotById("s-visitor");
  ASSERT_TRUE(slot && slot->pet);
  // Keeps the pet alive after its slot lets go of it, so that the last row can hand in the same
  // pet again.
  const auto pet = slot->pet;
  struct Row {
    const char* name;
    bool givePet;
    int stepSeconds;
    size_t leaveDialogs;
    Config::TutorialState step;
    bool inSlot;
  };
  const Row rows[] = {
      {"no pet: nothing opens and the tutorial stays", false, 0, 0, Config::TutorialState::temporaryPetTutorial, true},
      {"a pet still alive stays", true, 0, 0, Config::TutorialState::temporaryPetTutorial, true},
      {"the dead pet leaves: one dialog, the third step", true, 6, 1, Config::TutorialState::thirdTutorial, false},
      {"its second timer opens nothing more", true, 0, 1, Config::TutorialState::thirdTutorial, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StepSeconds(row.stepSeconds);
    pets.CheckTemporaryPetLeavingDlgShow(row.givePet ? pet : nullptr);
    // Counts this dialog alone, so other dialogs asked for on the way do not matter.
    EXPECT_EQ(std::count(pets.dialogsAsked.begin(), pets.dialogsAsked.end(), "TemporaryPetLeaveDialog"),
              static_cast<long>(row.leaveDialogs));
    EXPECT_EQ(pets.tutorialState(), row.step);
    EXPECT_EQ(slot->pet != nullptr, row.inSlot);
  }
  // The step is sent to the server asynchronously. One entry shows that the repeated check did not
  // send it again.
  ASSERT_TRUE(Until([&] { return world.tutorialSteps.size() == 1; }));
  EXPECT_EQ(world.tutorialSteps, std::vector<std::string>{"3"});
  EXPECT_EQ(pets.liveTickRoutines(), Producing());
}

TEST_F(PetsControllerTest, TheCommonTutorialsEndAsksTheBonusDialogAMinuteLater) {
  // Preferences outlive the controller, so they are emptied before the test and again at its end;
  // a value left behind would hold the dialog back.
  engine::Preferences::DeleteAll();
  json module = world.module;
  module["tutorialStep"] = 1;
  Load(module);
  EXPECT_FALSE(pets.isVPBonusActive()) << "not in the common tutorial";
  int activated = 0;
  pets.onVPBonusActivated.Add([&] { ++activated; });
  pets.CompleteCommonTutorial();
  // The first call has already moved the tutorial on, so the second finds another step and must
  // not raise the event again.
  pets.CompleteCommonTutorial();
  EXPECT_EQ(activated, 1) << "only from the common step";
  EXPECT_EQ(pets.tutorialState(), Config::TutorialState::temporaryPetTutorial);
  // 59 and then 2 more seconds lie on either side of the one-minute wait: nothing may open before
  // it, and one dialog must open just after.
  StepSeconds(59);
  EXPECT_TRUE(pets.dialogsAsked.empty());
  StepSeconds(2);
  EXPECT_EQ(pets.dialogsAsked, std::vector<std::string>{"PetsVPBonusDialog"});
  // Once shown, the preference holds it back.
  engine::Preferences::SetInt("petVPBonusReceivedFirstTime", 0);
  pets.CheckVPBonusActivated();
  EXPECT_EQ(pets.dialogsAsked.size(), 1u);
  engine::Preferences::DeleteAll();
}

TEST_F(PetsControllerTest, FeedingAPetWithABoxAsksForTheRewardedPets) {
  json module = world.module;
  auto& dog = module["locations"][0]["floors"][0]["slots"][1]["pet"]["production"];
  dog["petBox"] = {{"type", 1}, {"count", 1}};
  world.module = module;
  Load(module);
  // The server's fourth pet serves as a template and gets an id of its own, so the id checked
  // below can come only from the rewarded answer.
  world.rewardedPets = json::array({world.pets[3]});
  world.rewardedPets[0]["id"] = "p-boxed";
  pets.FeedPet(SlotById("s-dog")->pet, {});
  // Two exchanges lie behind this wait: the feed's answer first, then the request for the rewarded
  // pets that a pet with a box sets off.
  ASSERT_TRUE(Until([&] { return !pets.lastRewardedPets.empty(); }));
  EXPECT_EQ(pets.lastRewardedPets.front()->id, "p-boxed");
  EXPECT_EQ(pets.dialogsAsked, std::vector<std::string>{"PetsReceiveDialog"});
  // An answer naming no pet opens nothing.
  pets.GetRewardedPets();
  // The first request came from the feed, so the second is the one made just above. The frames
  // after it let the client handle the answer, since the count rises when the request reaches the
  // server.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/collectionPets/rewarded") == 2; }));
  Step(10);
  EXPECT_EQ(pets.dialogsAsked.size(), 1u);
}

// A timed offer of three packs, each bought in turn: what is shown is that pack's food and the pets
// the server says it granted, never the first pack's, and the food reaches the stock once, as the
// server counts it. A pack without food shows its pets alone; an sku the offer does not sell
// shows nothing.
TEST_F(PetsControllerTest, EachPackOfAThreeContentOfferShowsItsOwnGrantedPetsAndFoodOnce) {
  json offer = world.offer;
  json fox = offer["content"][0]["pets"][0];
  // Copies the first offered pet and changes only the id, so the packs' pets differ in nothing
  // else.
  auto pet = [&fox](const std::string& id) {
    json p = fox;
    p["id"] = id;
    return p;
  };
  auto content = [](const std::string& sku, json petsOf, int food) {
    json products = json::array({{{"id", 1}, {"count", 5}}});
    // A pack with 0 food gets no food product at all, which is a different case from a product
    // with count 0.
    if (food > 0) products.push_back({{"id", 57}, {"count", food}});
    return json{{"sku", sku}, {"discount", 30}, {"products", products}, {"pets", std::move(petsOf)}};
  };
  // json::array is written out for a single pet, because braces around one json value may be taken
  // as that value and not as a list of one. Two values in braces make a list.
  offer["content"] = json::array({content("pack_a", json::array({pet("fox-a")}), 10), content("pack_b", {pet("fox-b"), pet("owl-b")}, 25),
                                  content("pack_c", json::array({pet("cat-c")}), 0)});
  world.offer = offer;
  configtest::SetModule(std::make_shared<Config::PetOffersConfig>(configtest::Read<Config::PetOffersConfig>(offer.dump())));
  Config::ModulesController modules;
  PetOffersController offers;
  offers.SetupDependencies(&pets, &modules);
  // The ids end in the number of the purchase, which the server adds as it grants: pack_b is
  // bought first, so its pets end in -1. Buying the second pack first would expose code that shows
  // the first pack's content.
  const struct {
    const char* sku;
    std::vector<std::string> shownPets;
    int food;
  } rows[] = {
      {"pack_b", {"fox-b-1", "owl-b-1"}, 25},
      {"pack_c", {"cat-c-2"}, 0},
      {"pack_a", {"fox-a-3"}, 10},
      {"not_sold_here", {}, 0},
  };
  auto record = Load();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sku);
    const size_t asked = pets.dialogsAsked.size();
    // The request count, like the dialog count, runs through all rows, so each row compares with
    // its own start.
    const int collected = server.RequestCount("api/collectionPets/rewarded");
    const uint64_t before = record->food->count;
    // Plays the server's side of the purchase, which has to happen before the client asks what it
    // was granted. It returns false for an sku that is not in the offer.
    const bool sold = sandbox::CreditPetOffer(world, row.sku);
    EXPECT_EQ(sold, !row.shownPets.empty());
    offers.ShowRewardedDialog(row.sku);
    // Waits for the dialog as well as the request, since the dialog opens only after the answer
    // has been handled.
    if (sold) { ASSERT_TRUE(Until([&] { return server.RequestCount("api/collectionPets/rewarded") == collected + 1 && pets.dialogsAsked.size() > asked; })); }
    Step(10);
    std::vector<std::string> shown;
    // lastRewardedPets keeps the previous purchase's pets, so it is read only if this row opened a
    // dialog.
    if (pets.dialogsAsked.size() > asked)
      for (const auto& p : pets.lastRewardedPets) shown.push_back(p->id);
    EXPECT_EQ(shown, row.shownPets);
    EXPECT_EQ(pets.dialogsAsked.size(), asked + (sold ? 1u : 0u));
    // For pack_b the stock rises by 25. Counting the food both from the pack and from the server
    // would raise it by 50.
    EXPECT_EQ(record->food->count, before + static_cast<uint64_t>(row.food)) << "the pack's own food, once";
    EXPECT_EQ(record->food->count, world.food()) << "the stock shown is the server's";
  }
  EXPECT_TRUE(world.rewardedPets.empty()) << "every granted pet was collected";
}

TEST_F(PetsControllerTest, AnotherPlayersLocationAndTheStorage) {
  auto record = Load();
  using LocationState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Config::PetLocation>>;
  // An unknown player is not an error: the request succeeds and the result is null, so callers
  // have to check the result as well as the success.
  for (const auto& [userId, found] : std::vector<std::pair<uint64_t, bool>>{{world.otherUserId, true}, {12345, false}}) {
    SCOPED_TRACE(userId);
    auto state = std::make_shared<LocationState>();
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(pets.GetUserLocation(state, userId));
    ASSERT_TRUE(Until([&] { return !h.IsRunning(); }));
    EXPECT_TRUE(state->isSuccess());
    EXPECT_EQ(state->result() != nullptr, found);
    if (found) { EXPECT_EQ(state->result()->floors.at(0).slots.at(0).pet->name, "Foxy"); }
  }
  int storageUpdates = 0;
  pets.onStorageUpdated.Add([&] { ++storageUpdates; });
  // Changed on the server after the load, so 75 can reach the client's record only through
  // GetStorage.
  world.module["petStorage"]["collectedPointCurrent"] = 75;
  ASSERT_TRUE(Run([this](auto state) { return pets.GetStorage(state); })->isSuccess());
  EXPECT_EQ(storageUpdates, 1);
  EXPECT_EQ(record->petStorage->collectedPointCurrent, 75);
}

TEST_F(PetsControllerTest, ThePetsDialogsOpenOnlyWhereTheirStepOrTheirRecordSaysSo) {
  struct Row {
    const char* name;
    int tutorialStep;
    bool newPromo, rebalanceListed, noTemporaryRecord;
    std::vector<std::string> asked;
  };
  // All the checks below run in every row, and the row's record decides which of them may open a
  // dialog. asked also fixes the order, which is the order of the calls.
  const Row rows[] = {
      {"the common tutorial welcomes", 1, false, false, false, {"PetsWelcomeDialog"}},
      {"the temporary pet's tutorial welcomes the visitor", 2, false, false, false, {"TemporaryPetWelcomeDialog"}},
      {"no visitor's record, no welcome", 2, false, false, true, {}},
      {"past the tutorials nothing", 3, false, false, false, {}},
      {"the listed rebalance and the promotion once", 3, true, true, false, {"PetsRebalanceDialog", "PetsNewPromoDialog"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    json module = world.module;
    module["tutorialStep"] = row.tutorialStep;
    module["isNewPetsPromoShow"] = row.newPromo;
    // Only popup type 1 is listed, so of the three types asked for below, 2 and 7 open nothing.
    if (row.rebalanceListed) module["petsPopups"] = {{"popups", {{{"type", 1}}}}};
    if (row.noTemporaryRecord) module.erase("temporaryPet");
    Load(module);
    // Drops whatever the load itself asked for, so that only the checks below count.
    pets.dialogsAsked.clear();
    pets.CheckPetsWelcomeDialog();
    pets.CheckTemporaryPetWelcomeDlgShow();
    pets.CheckPetsPopup(1);
    pets.CheckPetsPopup(2);
    pets.CheckPetsPopup(7);
    pets.CheckPetsNewPromoDialog();
    // The second call must stay silent: the promotion is shown once for a load.
    pets.CheckPetsNewPromoDialog();
    EXPECT_EQ(pets.dialogsAsked, row.asked);
  }
}

// The start-up found no pets record: its checks wait for the options load that brings one, run
// once there, and are forgotten by a logout or by a load that leaves the pets off.
TEST_F(PetsControllerTest, TheStartupChecksWaitingForTheRecordRunOnceWhenItComes) {
  struct Row {
    const char* name;
    bool logoutBefore, offLoadBefore;
    std::vector<std::string> asked;
  };
  const Row rows[] = {
      {"the record comes", false, false, {"PetsWelcomeDialog", "PetsRebalanceDialog", "PetsConversionDialog"}},
      {"a load with the pets still off keeps them waiting", false, true,
       {"PetsWelcomeDialog", "PetsRebalanceDialog", "PetsConversionDialog"}},
      {"a logout forgets them", true, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the record that the row before left behind, so Initialize finds no pets and leaves
    // the controller disabled.
    configtest::ResetModules();
    pets.Initialize();
    ASSERT_FALSE(pets.isEnabled);
    // With the pets off, the checks cannot run yet and are only remembered.
    pets.CheckStartupDialogsWhenEnabled();
    EXPECT_TRUE(pets.startupChecksWaiting());
    if (row.offLoadBefore) pets.Initialize();
    if (row.logoutBefore) pets.Clear();
    json module = world.module;
    module["tutorialStep"] = 1;
    // Types 1 and 2 stand for the rebalance and conversion dialogs, and step 1 brings the welcome.
    // All three checks therefore have something to show once they run.
    module["petsPopups"] = {{"popups", {{{"type", 1}}, {{"type", 2}}}}};
    pets.dialogsAsked.clear();
    // No check is called here by the test: the load itself has to run the remembered ones, in the
    // order of the expected list.
    Load(module);
    EXPECT_EQ(pets.dialogsAsked, row.asked);
    EXPECT_FALSE(pets.startupChecksWaiting());
    // The same record again. The checks were used up by the first load, so the count must not
    // grow.
    Load(module);
    EXPECT_EQ(pets.dialogsAsked.size(), row.asked.size()) << "the next load asks nothing more";
  }
}

}  // namespace
}  // namespace pets_controller_test
