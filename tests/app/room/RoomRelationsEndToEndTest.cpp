// The relation pushes at the sandbox's table: a relation that begins or moves on with a seated
// player shows on that player's seat; one that names the local player changes no seat.
#include <nlohmann/json.hpp>

#include "app/room/RoomScreenTestSupport.h"
#include "data/config/RelationsConfigRecords.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"

namespace startup_test {
namespace {

class RoomRelationsEndToEndTest : public RoomScreenTableTest {
 protected:
  engine::SceneObject* HeartOf(uint64_t userId) const {
    Vorl::Room::PlayerSlot* slot = View()->FindPlayerSlot(userId);
    return slot ? engine::TemplateParts(slot->sceneObject()).FindObject("_heartAnimationComponent") : nullptr;
  }
};

TEST_F(RoomRelationsEndToEndTest, ARelationWithASeatedPlayerShowsOnTheirSeat) {
  EnterTable();
  auto relations = std::make_shared<Vorl::Config::RelationsConfig>();
  relations->isAdvancedProgressEnabled = true;
  initializer->game().relationsService->Initialize(relations);
  const uint64_t bot = SomeBot();
  const uint64_t own = world.player.userId;
  engine::SceneObject* heart = HeartOf(bot);
  ASSERT_TRUE(heart) << "the seat has no relation heart";
  heart->SetActive(false);
  ASSERT_TRUE(HeartOf(own));
  HeartOf(own)->SetActive(false);

  socket.Push("datingGoals.progress", nlohmann::json{{"userId", own},
                                                     {"fromState", {{"level", 1}, {"currentPoints", 0}, {"maxPoints", 10}}},
                                                     {"toState", {{"level", 1}, {"currentPoints", 4}, {"maxPoints", 10}}}}.dump());
  socket.Push("datingGoals.progress", nlohmann::json{{"userId", bot},
                                                     {"fromState", {{"level", 1}, {"currentPoints", 0}, {"maxPoints", 10}}},
                                                     {"toState", {{"level", 1}, {"currentPoints", 4}, {"maxPoints", 10}}}}.dump());
  ASSERT_TRUE(StepUntil([&] { return heart->isActive(); }, 300)) << "the bot's seat did not show the relation";
  EXPECT_FALSE(HeartOf(own)->isActive()) << "a push about the local player changed the own seat";

  // The screen follows the relations once however often it shows (the conversations follow them
  // beside it).
  auto& relationsController = *initializer->game().relationsController;
  const size_t progressFollowers = relationsController.onRelationProgressChanged.size();
  const size_t newRelationFollowers = relationsController.onNewRelationAdded.size();
  EXPECT_GE(progressFollowers, 1u);
  EXPECT_GE(newRelationFollowers, 1u);
  PressLeave();
  PressPlay();
  EXPECT_EQ(relationsController.onRelationProgressChanged.size(), progressFollowers);
  EXPECT_EQ(relationsController.onNewRelationAdded.size(), newRelationFollowers);
}

}  // namespace
}  // namespace startup_test
