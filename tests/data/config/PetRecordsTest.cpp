/*
 * Checks the pet records: reading them from JSON, dropping list elements that cannot be read, and
 * the rules for production, slots and food. Production is a small state machine that ticks up to a
 * maximum, and its next tick is scheduled from the tick duration in the pets module, which the
 * fixture therefore installs first. Pets and slots raise events when they change, and the tests
 * count these. Reading is lenient inside certain lists and strict elsewhere, and both sides are
 * checked.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/PetRequestsRecords.h"
#include "net/records/PetTopRecords.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerTime.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;
using configtest::ReadError;
using Vorl::Network::ServerTime;

namespace {

// Builds the surroundings the pet records need: a server time, a game config component and a pets
// module. The tick duration of 60 set here is the 60 expected as nextTick in the production table.
class PetRecordsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServerTime::Initialize(1000);
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    configtest::SetModule(std::make_shared<PetsConfig>())->tickDuration = 60;
  }
  void TearDown() override {
    // The installed module is shared state, so it is removed before the engine fixture is taken
    // down.
    configtest::ResetModules();
    EngineTest::TearDown();
  }
  // Feed count is fixed at 3 so that the food shown for a state is easy to work out.
  static Production Make(int maxTicks, int state, uint64_t nextTick) {
    Production p;
    p.maxTickAmount = maxTicks;
    p.currentState = state;
    p.nextTick = nextTick;
    p.feedCount = 3;
    return p;
  }
};

TEST_F(PetRecordsTest, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<PetsConfig>(R"({"food":{"count":5,"id":57},"tickDuration":60,"tutorialStep":2,"type":3,
      "currentLocationId":"l1","locations":[{"id":"l1","floors":[{"id":"f1","background":"bg",
        "slots":[{"id":"s1","pet":null,"type":1,"subtype":2}]}]}],"maxPetCount":12,
      "petOffers":{"realOffers":[{"sku":"pets.food.1","title":"t","comment":"c","id":0,"food":{"count":50,"id":57},
          "cost":null,"petBox":{"type":2,"count":1}}],
        "goldOffers":[{"sku":"","title":"g","comment":"","id":4,"food":{"count":5,"id":57},"cost":{"count":100,"id":1},
          "petBox":null}],
        "probabilityCfg":[{"petBoxType":2,"rarityProb":[{"rarity":1,"prob":"80%"},{"rarity":5,"prob":"0.5%"}]}]},
      "temporaryPet":{"ribbonTitle":"r","leftTitle":"l","leftDescription":"d","isDead":true},"isNewPetsPromoShow":true,
      "isRegularX2Enabled":true,"petsRatingInfo":{"checkpointVorlPassPoints":7,
        "vorlPassCheckpoints":[{"points":10,"percent":5}]},
      "petStorage":{"leaguePointsXnFinishTime":9,"feedRequired":1,"feedCurrent":2,"collectedPointCurrent":3,
        "availablePercent":0.5,"multiplier":3},
      "petsPopups":{"popups":[{"type":1,"showParameter":1,"popupData":{"products":[]}}]},"isPetsButtonInProfile":true})",
                              "pets");
  ExpectRoundTrip<PetOffersConfig>(R"({"finishTime":5,"type":1,"title":"t","content":[{"discount":30,"description":"d",
      "widgetDescription":"w","sku":"s","products":[],"pets":[]}]})", "pet offers");
  ExpectRoundTrip<PetTopUser>(R"({"score":5,"rank":2,"user":null})", "pets top");
  // The JSON key and the field have different names here, so a search for one will not find the
  // other.
  EXPECT_TRUE(Read<PetsConfig>(R"({"isRegularX2Enabled":true})").isCombinedX2SaleEnabled);
  EXPECT_EQ(Read<PetsConfig>("{}").petOffers, nullptr);
  const auto offers = Read<PetsConfig>(R"({"petOffers":{"goldOffers":[{"id":4,"food":{"count":5,"id":57}}],
      "probabilityCfg":[{"petBoxType":3,"rarityProb":[{"rarity":4,"prob":"7%"}]}]}})").petOffers;
  ASSERT_NE(offers, nullptr);
  // A list missing from the JSON reads as empty, while a missing single object such as petBox
  // stays null. Only the latter needs a null check.
  EXPECT_TRUE(offers->realOffers.empty());
  ASSERT_EQ(offers->goldOffers.size(), 1u);
  EXPECT_EQ(offers->goldOffers[0].food->count, 5u);
  EXPECT_EQ(offers->goldOffers[0].petBox, nullptr);
  EXPECT_EQ(offers->probabilityCfg.at(0).rarityProb.at(0).rarity, PetRarityTypes::epic);
  EXPECT_EQ(offers->probabilityCfg.at(0).rarityProb.at(0).prob, "7%");
}

// A pet, odds row or popup of a kind this client does not know costs only its own element: the
// pets module and the other elements still read, and the skip is the listed element's alone.
TEST_F(PetRecordsTest, AnElementOfAnUnknownKindIsLeftOutAndThePetsRecordStillReads) {
  vorltest::LogCapture log;
  // Five elements are broken in different ways: rarity 9 in s2, a product count that is text in
  // s3, a rarity that is text in s5, odds for rarity 77 and a popup of type 5. The pet null in s4
  // is no error; it is an empty slot and must stay.
  const auto pets = Read<PetsConfig>(R"({"tickDuration":60,"currentLocationId":"l1","locations":[{"id":"l1","floors":[
      {"id":"f1","slots":[{"id":"s1","pet":{"id":"a","rarity":2}},{"id":"s2","pet":{"id":"b","rarity":9}},
        {"id":"s3","pet":{"id":"c","rarity":1,"production":{"products":[{"id":1,"count":"many"}]}}},{"id":"s4","pet":null}]},
      {"id":"f2","slots":[{"id":"s5","pet":{"id":"d","rarity":"mythic"}}]}]}],
      "petOffers":{"probabilityCfg":[{"petBoxType":2,"rarityProb":[{"rarity":1,"prob":"80%"},{"rarity":77,"prob":"1%"}]}]},
      "petsPopups":{"popups":[{"type":5},{"type":1,"showParameter":1}]}})");
  EXPECT_EQ(pets.tickDuration, 60u);
  ASSERT_EQ(pets.locations.size(), 1u);
  ASSERT_EQ(pets.locations[0].floors.size(), 2u) << "a floor stays when one of its slots goes";
  const auto& slots = pets.locations[0].floors[0].slots;
  // The pet cannot be dropped alone: its slot is the list element, so the slot goes with it. The
  // floor around it is kept, even f2, which ends up with no slots.
  ASSERT_EQ(slots.size(), 2u) << "an unknown rarity, and a pet whose own list is broken, leave out their slot";
  EXPECT_EQ(slots[0].id, "s1");
  EXPECT_EQ(slots[1].id, "s4");
  EXPECT_TRUE(pets.locations[0].floors[1].slots.empty());
  ASSERT_NE(pets.petOffers, nullptr);
  ASSERT_EQ(pets.petOffers->probabilityCfg.at(0).rarityProb.size(), 1u);
  EXPECT_EQ(pets.petOffers->probabilityCfg[0].rarityProb[0].prob, "80%");
  ASSERT_TRUE(pets.petsPopups && pets.petsPopups->popups);
  ASSERT_EQ(pets.petsPopups->popups->size(), 1u);
  EXPECT_EQ(pets.petsPopups->popups->at(0).type, PetPopupTypes::rebalance);
  EXPECT_TRUE(log.Contains("[Records] Left out an element it cannot read"));

  // The answers' lists of pets and the offer's pets alike.
  const auto list = Read<Vorl::Network::PetGetListResponse>(R"({"pets":[{"id":"a","rarity":3},{"id":"b","rarity":12},
      {"id":"c","rarity":5}]})");
  // Rarity 12 is dropped from the middle, so c moves up to index 1.
  ASSERT_EQ(list.pets.size(), 2u);
  EXPECT_EQ(list.pets[1].id, "c");
  // The response's pets come from the key success. A pet without a rarity is accepted, whereas -1
  // is not a known value and costs that pet.
  EXPECT_EQ(Read<Vorl::Network::PetRewardedResponse>(R"({"success":[{"id":"x","rarity":-1},{"id":"y"}]})").pets.size(), 1u);
  const auto offer = Read<PetOffersConfig>(R"({"finishTime":5,"content":[{"sku":"s","pets":[{"rarity":6},{"subtype":4,"rarity":1}]}]})");
  ASSERT_EQ(offer.content.size(), 1u);
  ASSERT_EQ(offer.content[0].pets.size(), 1u);
  EXPECT_EQ(offer.content[0].pets[0].subtype, 4);

  // Outside those lists an unknown value still fails the record, as before.
  EXPECT_NE(ReadError<PetsConfig>(R"({"tutorialStep":9})"), "");
  // The same pet costs just its slot when read inside a location. Read on its own there is no list
  // to leave it out of, so the error reaches the caller.
  EXPECT_NE(ReadError<Pet>(R"({"id":"b","rarity":9})"), "");
}

TEST_F(PetRecordsTest, ProductionTicks) {
  // A tick raises the state by one until the maximum, then sets nextTick to 0, which means full.
  // From state 1 of 5 it goes to 2 with the next tick in 60. Feeding returns the state to 0 but
  // keeps a pending 777, and schedules 60 when nothing was pending; a reset schedules 60
  // regardless. The row with 2147483647 demands that the maximum is compared before adding, since
  // one more would overflow.
  const struct {
    const char* name;
    Production start;
    // A member function pointer, so ticking, feeding and resetting can share one table.
    void (Production::*op)();
    int state;
    uint64_t nextTick;
  } rows[] = {
      {"no maximum is always full", Make(0, 0, 0), &Production::Tick, 0, 0},
      {"a tick below the maximum schedules the next", Make(5, 1, 900), &Production::Tick, 2, 60},
      {"a tick at the maximum stays and is full", Make(5, 5, 900), &Production::Tick, 5, 0},
      {"feeding keeps a pending tick", Make(5, 3, 777), &Production::Feed, 0, 777},
      {"feeding a full production starts it", Make(5, 5, 0), &Production::Feed, 0, 60},
      {"a reset always schedules", Make(5, 2, 777), &Production::Reset, 0, 60},
      {"an over-max state ticks back to the maximum", Make(5, 9, 900), &Production::Tick, 5, 0},
      {"a negative maximum stays full", Make(-3, 0, 900), &Production::Tick, 0, 0},
      {"the largest state does not wrap", Make(2147483647, 2147483647, 900), &Production::Tick, 2147483647, 0},
  };
  for (const auto& row : rows) {
    // The operations change the production and the rows are const, so they run on a copy.
    Production p = row.start;
    (p.*row.op)();
    EXPECT_EQ(p.currentState, row.state) << row.name;
    EXPECT_EQ(p.nextTick, row.nextTick) << row.name;
  }
  Production fed = Make(5, 4, 10);
  // State times feed count: 4 × 3 = 12. Feeding puts the state back to 0, so the product is 0 as
  // well.
  EXPECT_EQ(fed.currentFeedCount(), 12);
  fed.Feed();
  EXPECT_EQ(fed.currentFeedCount(), 0);
  EXPECT_FALSE(fed.IsFull());
}

TEST_F(PetRecordsTest, PetsAndSlots) {
  auto pet = std::make_shared<Pet>(Read<Pet>(R"({"id":"a","type":3,"subtype":2,"rarity":3,"level":4,
      "production":{"maxTickAmount":2,"currentState":0,"isMaxTickReward":true}})"));
  // The parts are type, subtype, rarity and level, in that order.
  EXPECT_EQ(pet->ToStat(), "3_2_3_4");
  Pet other = Read<Pet>(R"({"id":"b","type":3,"subtype":2,"rarity":5,"level":4})");
  // The two differ in id and rarity and still count as equal; the level changed below makes them
  // unequal. Do not use this to tell whether two pets are the same one.
  EXPECT_TRUE(pet->Equals(other));
  other.level = 5;
  EXPECT_FALSE(pet->Equals(other));

  int updates = 0;
  pet->onPetStateUpdated += [&](Pet* const&) { ++updates; };
  EXPECT_TRUE(pet->isStateIsEmpty());
  // The maximum is 2, so two ticks take the state from 0 to full.
  pet->Tick();
  pet->Tick();
  EXPECT_FALSE(pet->isStateIsEmpty()) << "full at the maximum";
  pet->ResetProduction();
  // Two ticks and a reset are three calls but raise two events, so listeners cannot count calls by
  // them.
  EXPECT_EQ(updates, 2);

  PetLocationSlot slot;
  int changes = 0;
  slot.onSlotChanged += [&](PetLocationSlot* const&) { ++changes; };
  EXPECT_TRUE(slot.IsEmpty());
  slot.SetPet(pet);
  slot.SetPet(pet);
  // The slot does not compare the new pet with the one it holds, so listeners must cope with an
  // event that changes nothing.
  EXPECT_EQ(changes, 2) << "the same pet again still raises";
}

TEST_F(PetRecordsTest, FoodAndColours) {
  vorltest::LogCapture log;
  auto pets = Read<PetsConfig>(R"({"food":{"count":5,"id":57}})");
  pets.RemoveFood(2);
  EXPECT_EQ(pets.food->count, 3u);
  // Has to be checked before the second removal, because the capture keeps its lines and that
  // removal logs this very text.
  EXPECT_FALSE(log.Contains("[RemoveFood] food.count < count"));
  // The server has already taken the food: a short stock ends at 0.
  pets.RemoveFood(6);
  EXPECT_EQ(pets.food->count, 0u);
  EXPECT_TRUE(log.Contains("[RemoveFood] food.count < count"));
  pets.AddFood(Vorl::ProductBasic{2, Vorl::ProductType::Coins});
  EXPECT_TRUE(log.Contains("[AddFood] product.id != ProductType.Food"));
  EXPECT_EQ(pets.GetRarityColor(PetRarityTypes::epic), engine::Color(0.67f, 0.18f, 0.98f, 1));
  // A value outside the enum gets a fallback colour, so drawing does not depend on a known rarity.
  EXPECT_EQ(pets.GetRarityColor(static_cast<PetRarityTypes>(9)), engine::Color(0.62f, 0.52f, 0.52f, 1));
  // Two popups share type 2 and the first one wins. It has no showParameter, hence none; the
  // second would have given 1.
  EXPECT_EQ(Read<PetsPopups>(R"({"popups":[{"type":2},{"type":2,"showParameter":1}]})").GetPopup(PetPopupTypes::conversion)
                ->showParameter,
            PetShowParameterTypes::none);
  // A record without a popup list gives null instead of failing, so callers have to check the
  // result.
  EXPECT_EQ(PetsPopups{}.GetPopup(PetPopupTypes::rebalance), nullptr);
}

}  // namespace
