// The timed pets offer on the stepped clock: its end at the finish time (none for an offer
// without end, or one already past, or a finish time the server sent as its largest number), a
// purchase's early end that the finish time does not repeat, the logout that stops both routines,
// one modules subscription across loads, the dialog's wait for a store that never comes, and what
// a bought pack gives to the pets-received dialog.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/config/ModulesController.h"
#include "net/records/PetRecords.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerTime.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::PetOffersController;

constexpr uint64_t kPetOfferNow = 1'700'000'000;

class PetOffersControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    Vorl::Network::ServerTime::Initialize(kPetOfferNow);
    offers.SetupDependencies(&pets, &modulesController);
    offers.onStarted.Add([this] { ++started; });
    offers.onCompleted.Add([this] { ++completed; });
  }
  void TearDown() override {
    offers.Reset();
    pets.Clear();
    modules.Reset();
    EngineTest::TearDown();
  }
  // The options load: the module as the server sends it, then Initialize with the configuration's
  // clearing of the record.
  void Load(const std::string& record, bool enabled = true) {
    modules.UpdateModules({Vorl::Config::Module{"pets_offer", enabled, {record}}});
    offers.Initialize([this] {
      ++cleared;
      Vorl::GameConfig::instance()->ClearPetOffer();
    });
  }
  static std::string Finishing(uint64_t finishTime) {
    return R"({"finishTime":)" + std::to_string(finishTime) + R"(,"content":[{"sku":"fox","pets":[{"id":"fox-1","name":"Fox"}],
        "products":[{"id":1,"count":5},{"id":57,"count":30}]}]})";
  }
  void StepSeconds(int seconds) { Step(seconds * 2, 0.5f); }

  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  Vorl::Config::ModulesController modulesController;
  Vorl::PetsController pets;
  PetOffersController offers;
  int started = 0, completed = 0, cleared = 0;
};

TEST_F(PetOffersControllerTest, TheOfferEndsAtItsFinishTimeOnlyWhenItHasOne) {
  struct Row {
    const char* name;
    uint64_t finishTime;
    int left;
    bool ends;
  };
  const Row rows[] = {
      {"no end", 0, 0, false},
      {"already past", kPetOfferNow - 10, 0, false},
      {"ninety seconds", kPetOfferNow + 90, 90, true},
      {"the largest number", std::numeric_limits<uint64_t>::max(), std::numeric_limits<int>::max(), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    started = completed = cleared = 0;
    Vorl::Network::ServerTime::Initialize(kPetOfferNow);
    Load(Finishing(row.finishTime));
    EXPECT_EQ(offers.GetLeftTimer(), row.left);
    EXPECT_EQ(started, row.left >= 1 ? 1 : 0);
    EXPECT_EQ(offers.endRoutineRunning(), row.left >= 1);
    StepSeconds(91);
    EXPECT_EQ(completed, row.ends ? 1 : 0);
    EXPECT_EQ(cleared, row.ends ? 1 : 0);
    if (row.ends) { EXPECT_EQ(PetOffersController::config(), nullptr) << "the record went with the offer"; }
    offers.Reset();
  }
}

TEST_F(PetOffersControllerTest, AnOfferBoughtBeforeItsTimeEndsOnceAndTheLogoutStopsEveryRoutine) {
  Load(Finishing(kPetOfferNow + 60));
  ASSERT_TRUE(offers.endRoutineRunning());
  offers.RemoveOffer();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(offers.endRoutineRunning());
  StepSeconds(61);
  EXPECT_EQ(completed, 1) << "the finish time does not end the bought offer a second time";
  EXPECT_EQ(cleared, 1);

  // The next load's offer, then a logout while its end and its dialog wait.
  Load(Finishing(kPetOfferNow + 60));
  ASSERT_TRUE(offers.CheckAndShowOfferDialog("auto"));
  ASSERT_TRUE(offers.dialogRoutineRunning()) << "it waits for the store";
  offers.Reset();
  EXPECT_FALSE(offers.endRoutineRunning());
  EXPECT_FALSE(offers.dialogRoutineRunning());
  StepSeconds(61);
  EXPECT_EQ(completed, 1) << "nothing of the last account's offer ends after its logout";
}

TEST_F(PetOffersControllerTest, EachLoadListensOnceAndTheDialogGivesUpOnAStoreThatNeverComes) {
  Load(Finishing(kPetOfferNow + 3600));
  Load(Finishing(kPetOfferNow + 3600));
  EXPECT_EQ(started, 2);
  offers.checkedPlaces.clear();
  modulesController.onModulesUpdated.Invoke({"pets"});
  EXPECT_TRUE(offers.checkedPlaces.empty()) << "another module changes nothing";
  modulesController.onModulesUpdated.Invoke({"pets_offer"});
  EXPECT_EQ(offers.checkedPlaces, std::vector<std::string>{"auto"}) << "one subscription after two loads";
  EXPECT_EQ(started, 3);
  // A second ask replaces the waiting one; no store comes, and after 15 s the wait ends unopened.
  EXPECT_TRUE(offers.CheckAndShowOfferDialog("fromPetGallery"));
  StepSeconds(14);
  EXPECT_TRUE(offers.dialogRoutineRunning());
  StepSeconds(2);
  EXPECT_FALSE(offers.dialogRoutineRunning());

  Load(Finishing(kPetOfferNow + 3600), false);
  EXPECT_FALSE(offers.CheckAndShowOfferDialog("auto")) << "a switched-off offer opens nothing";
  EXPECT_FALSE(offers.dialogRoutineRunning());
}

// Without the pets' server (no backend) the bought pack still brings its own food once, and the
// dialog shows that food; an sku the offer does not sell brings nothing.
TEST_F(PetOffersControllerTest, ABoughtPackGivesItsOwnFoodToTheReceivedDialog) {
  modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"food":{"id":57,"count":20},"tickDuration":60})"}}});
  pets.Initialize();
  Load(R"({"finishTime":0,"content":[{"sku":"fox","pets":[{"id":"fox-1"}],"products":[{"id":57,"count":30}]},
      {"sku":"owl","pets":[{"id":"owl-1"}],"products":[{"id":1,"count":5},{"id":57,"count":7}]}]})");
  auto record = Vorl::GameConfig::ModuleConfig<Vorl::Config::PetsConfig>();
  ASSERT_TRUE(record && record->food);
  offers.ShowRewardedDialog("owl");
  EXPECT_EQ(pets.dialogsAsked, std::vector<std::string>{"PetsReceiveDialog"});
  EXPECT_EQ(record->food->count, 27u) << "the owl pack's food, not the first pack's";
  EXPECT_TRUE(pets.lastRewardedPets.empty()) << "pets come only from the server's word";
  offers.ShowRewardedDialog("nothing");
  EXPECT_EQ(pets.dialogsAsked.size(), 1u);
  EXPECT_EQ(record->food->count, 27u);
}

}  // namespace
}  // namespace vorltest
